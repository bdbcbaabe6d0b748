// One whole bake, from the sources in data/ and the system's Han faces to what the game and the stand-in server read:
//   packaged/AndroidBundle/<name>      the built-in bundles
//   packaged/fonts/han-<form>.otf      the cuts of the Han faces
//   packaged/sound/<clip>.ogg
//   packaged/tables/VersionsAssetBundle.json   the version and CRC of each served bundle
//   packaged/...                       every other source, as it is
//   served/<name>                      the bundles that the game downloads
#pragma once

#include "tools/baker/han_fonts.h"

namespace dwellmix::baker {

struct BakeFolders {
    Path data;
    Path output;
    Path cache;
    /// Installed faces, which are cut rather than copied.
    HanFaces hanFaces;
};

/// Brings the output up to date, deleting what no source gives any more, and says how many pictures and sounds the
/// cache lacked. Throws, and leaves the output as it was, when a source is bad.
int Bake(const BakeFolders& folders);

}  // namespace dwellmix::baker
