/*
 * Opens a library by name, keeping the loader's message if that fails, and looks up addresses in
 * it.
 */
#include "platform/desktop/late_library.h"

#include <dlfcn.h>

namespace dwellmix {

LateLibrary::LateLibrary(const std::string& name) : name_(name), handle_(dlopen(name.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) error_ = dlerror();
}

void* LateLibrary::Address(const char* symbol) const {
    return handle_ ? dlsym(handle_, symbol) : nullptr;
}

}  // namespace dwellmix
