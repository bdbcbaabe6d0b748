// The module's one export. Its lines go to the program's log, of which the module keeps no copy.
#include "platform/desktop/audio/sdl_audio.h"
#include "platform/desktop/late_audio.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

AudioModuleLog programLog = nullptr;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    if (programLog) programLog(level, message);
}

IAudio* DwellmixAudio(const char* soundFolder, AudioModuleLog log) {
    programLog = log;
    return OpenSdlAudio(soundFolder).release();
}

}  // namespace dwellmix
