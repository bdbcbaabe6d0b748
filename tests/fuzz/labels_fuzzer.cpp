// Reads any text as the XML label table.
#include <cstdint>

#include "foundation/widgets/language.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)dwellmix::Language::ReadXML(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
