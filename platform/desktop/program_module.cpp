#include "platform/desktop/program_module.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/desktop/system_info.h"

namespace dwellmix {

Result<void*> OpenModuleAt(const std::string& path, const char* symbol) {
    void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, symbol) : nullptr;
    if (entry) return entry;
    const char* reason = dlerror();
    return Failure{std::filesystem::path(path).filename().string() +
                   " did not open: " + (reason ? reason : "it has no " + std::string(symbol))};
}

Result<void*> OpenProgramModule(const std::string& name, const char* symbol) {
    return OpenModuleAt(ProgramFolder() + "/" + name, symbol);
}

}  // namespace dwellmix
