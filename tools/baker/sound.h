// Turns a sound's text source into the recipe for an OGG file.
//
// A ".abc" source is a score, played on General MIDI instruments. A ".sox" source is synthesised: each line holds the
// sox effects of one layer, and the layers are mixed. In both, a line that starts with "%" is a comment, and
//   % loop SECONDS    makes music of that length, whose last notes ring on into its beginning;
//   % gain DECIBELS   sets a sound apart from the common loudness.
#pragma once

#include "tools/baker/oven.h"

namespace dwellmix::baker {

bool IsSoundSource(const Path& file);
Recipe PlanSound(const Path& file);

}  // namespace dwellmix::baker
