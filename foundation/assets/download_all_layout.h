// Builds the panel that shows the download of every room.
#pragma once

#include "foundation/assets/download_all.h"

namespace dwellmix {

/// Hidden until `DownloadAllAsset`. Its list is every room of the catalogue that needs a download.
DownloadAll& BuildDownloadAll(SceneObject& parent);

}  // namespace dwellmix
