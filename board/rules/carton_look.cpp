#include "board/rules/carton_look.h"

#include <cstdint>

namespace dwellmix {

std::size_t CartonLook(std::string_view instanceID, std::size_t looks) {
    if (looks == 0) return 0;
    // FNV-1a: unlike std::hash, the same in every build.
    std::uint32_t hash = 2166136261U;
    for (const char c : instanceID) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    return hash % looks;
}

}  // namespace dwellmix
