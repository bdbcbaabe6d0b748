/*
 * Opens each video through the decoder of a separate module, or returns the reason why that module
 * did not load.
 */
#include "platform/desktop/module_video_decoder.h"

#include "platform/desktop/program_module.h"

namespace dwellmix {

Result<std::unique_ptr<IVideo>> ModuleVideoDecoder::Open(const std::string& path) {
    const auto entry = OpenProgramModule("dwellmix-video.so", "DwellmixVideoDecoder");
    if (!entry) return Failure{entry.Error()};
    return reinterpret_cast<decltype(&DwellmixVideoDecoder)>(*entry)()->Open(path);
}

}  // namespace dwellmix
