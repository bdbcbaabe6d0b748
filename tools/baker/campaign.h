// Plans the media of the stand-in server's sample campaign.
//
// A drawing in the campaign's folder becomes a picture. A sub-folder becomes a video of its name: its drawings, of one
// size, fade into one another in alphabetical order while the camera closes in, to its one sound source.
#pragma once

#include <map>

#include "tools/baker/oven.h"

namespace dwellmix::baker {

/// By file name; none when there is no such folder.
std::map<std::string, Recipe> PlanCampaign(const Path& folder, const Path& artFolder);

}  // namespace dwellmix::baker
