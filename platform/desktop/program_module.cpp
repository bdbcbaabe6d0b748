/*
 * Opens a module by its path, looks up one symbol in it and returns either the pointer or a
 * failure with the file's name and the error.
 */
#include "platform/desktop/program_module.h"

#include <filesystem>

#include "platform/desktop/late_library.h"
#include "platform/desktop/system_info.h"

namespace dwellmix {

Result<void*> OpenModuleAt(const std::string& path, const char* symbol) {
    LateLibrary module(path);
    void* entry = module.Find<void*>(symbol);
    // Checked after the lookup, so one test serves both steps.
    if (!module.Error().empty()) {
        return Failure{std::filesystem::path(path).filename().string() + " did not open: " + module.Error()};
    }
    return entry;
}

Result<void*> OpenProgramModule(const std::string& name, const char* symbol) {
    return OpenModuleAt(ProgramFolder() + "/" + name, symbol);
}

}  // namespace dwellmix
