// Gathers each folder of art into a bundle.
#pragma once

#include <map>
#include <string>

#include "tools/baker/drawing.h"

namespace dwellmix::baker {

struct BundlePlan {
    std::map<std::string, SpritePlan> sprites;
    /// By file name.
    std::map<std::string, std::string> texts;

    /// Throws, naming `origin`, when the bundle already has a sprite of that name.
    void Add(SpritePlan sprite, const Path& origin);
};

/// By bundle name.
using BundlePlans = std::map<std::string, BundlePlan>;

/// One bundle for each folder of `artFolder`. Throws one error that lists every bad source.
BundlePlans PlanBundles(const Path& artFolder);

/// Whether a bundle ships with the game. The others are downloaded.
bool IsBuiltIn(std::string_view bundle);

/// The zip file of a bundle whose pictures are baked. The same plan gives the same bytes.
std::string PackBundle(const BundlePlan& plan, const Oven& oven);

}  // namespace dwellmix::baker
