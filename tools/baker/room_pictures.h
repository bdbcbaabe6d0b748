// Derives a room's icons and pictures from its drawings, so that none of them is drawn twice.
#pragma once

#include "tools/baker/bundles.h"

namespace dwellmix::baker {

/// Adds "<furniture id>_<style>_ICON" to `roomBundle` for every style of every slot, and the furnished and the bare
/// room, "<room id>_AVA" and "<room id>_AVA_OFF", to `pictureBundle`. The drawings lie beside `roomFile`. A slot may
/// set `pictureStyle`, its style in the furnished picture, and `iconStretch`, which stands up a piece that lies flat.
void AddRoomPictures(const Path& roomFile, const DrawingReader& drawings, BundlePlan& roomBundle,
                     BundlePlan& pictureBundle);

}  // namespace dwellmix::baker
