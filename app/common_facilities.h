// The part of a platform that is the same on the desktop and in the tests.
#pragma once

#include "platform/platform.h"

namespace dwellmix {

/// The packaged settings under those of `overlayPath`, when that is not empty. A value of another kind than the
/// packaged one refuses the file; the keys that the packaged file lacks are named in one warning.
Result<SettingsTable> LoadSettings(const FileStore& files, const std::string& overlayPath);

/// Completes a platform that has its files, settings, device and courier.
void AddCommonFacilities(Platform& platform);

}  // namespace dwellmix
