// Modules beside the program, which bring in libraries that the first frame does not need.
#pragma once

#include <string>

#include "platform/result.h"

namespace dwellmix {

/// The entry `symbol` of the module `name` (as "dwellmix-video.so") in the program's folder. Modules are never
/// closed, since what they made outlives the call; opening one again costs nothing. The failure names the module and
/// says why it did not open.
Result<void*> OpenProgramModule(const std::string& name, const char* symbol);

/// The same, for a module anywhere.
Result<void*> OpenModuleAt(const std::string& path, const char* symbol);

}  // namespace dwellmix
