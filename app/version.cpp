/*
 * Answers with the macro DWELLMIX_VERSION, which must expand to a C string.
 */
#include "app/version.h"

namespace dwellmix {

const char* GameVersion() {
    return DWELLMIX_VERSION;
}

}  // namespace dwellmix
