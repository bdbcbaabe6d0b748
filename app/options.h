// The command line.
#pragma once

#include <string>

#include "platform/result.h"

namespace dwellmix {

struct Options {
    std::string dataFolder;
    /// Empty for none.
    std::string settingsFile;
    /// Zero leaves the size to the window.
    int width = 0, height = 0;
    bool fullscreen = false;
    /// The answer to `--help` or `--version`, to be printed in place of playing.
    std::string answer;
};

Result<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace dwellmix
