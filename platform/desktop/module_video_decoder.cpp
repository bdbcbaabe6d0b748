#include "platform/desktop/module_video_decoder.h"

#include <dlfcn.h>

#include "platform/desktop/system_info.h"

namespace dwellmix {

Result<std::unique_ptr<IVideo>> ModuleVideoDecoder::Open(const std::string& path) {
    // Never closed: the videos run its code, and loading it again costs nothing.
    void* module = dlopen((ProgramFolder() + "/dwellmix-video.so").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* entry = module ? dlsym(module, "DwellmixVideoDecoder") : nullptr;
    if (!entry) return Failure{dlerror()};
    return reinterpret_cast<decltype(&DwellmixVideoDecoder)>(entry)()->Open(path);
}

}  // namespace dwellmix
