/*
 * Looks up interface pictures and rigs by name in one packaged bundle, held by a component on the
 * lasting scene. Whichever call comes first creates that component, and small pictures are then
 * served from its map.
 */
#include "foundation/widgets/kit/art.h"

#include <map>
#include <utility>

#include "platform/bundle.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene/rig_data.h"
#include "platform/scene/stage.h"

namespace dwellmix::kit {
namespace {

/// Pictures up to this many pixels stay decoded between the screens that use them; backdrops are let go.
constexpr float kKeptArea = 450 * 450;

/// Opened on first use and closed with the stage.
struct PackagedArt : Component {
    std::shared_ptr<IBundle> bundle;
    std::map<std::string, Sprite, std::less<>> kept;

    static PackagedArt& Get(std::shared_ptr<IBundle> opened = nullptr) {
        // The reference turns null when the component goes with its stage, and the next call then
        // opens the art again.
        static Ref<PackagedArt> art;
        if (!art) {
            art = Stage::Current().Scenes().Lasting().AddChild("PackagedArt").Add<PackagedArt>();
            art->bundle = opened ? std::move(opened)
                                 : platform::BundleReader().OpenPackaged(
                                       "ui", platform::Files().PackagedPath("AndroidBundle/ui"));
        }
        return *art;
    }
};

}  // namespace

void AdoptArt(std::shared_ptr<IBundle> bundle) {
    // Must come before the first lookup: once the component exists, a bundle passed here is not
    // taken up.
    PackagedArt::Get(std::move(bundle));
}

Sprite Art(std::string_view name) {
    PackagedArt& art = PackagedArt::Get();
    if (const auto kept = art.kept.find(name); kept != art.kept.end()) return kept->second;
    Sprite sprite = art.bundle ? art.bundle->FindSprite(name) : nullptr;
    if (!sprite) {
        LogError("The interface art has no picture {}", name);
    } else if (sprite->Size().x * sprite->Size().y <= kKeptArea) {
        // The limit is on area: 300 by 600 is 180,000 pixels and stays, 500 by 500 is 250,000 and
        // does not.
        art.kept.emplace(name, sprite);
    }
    return sprite;
}

std::shared_ptr<const RigData> RigArt(std::string_view name) {
    const auto& bundle = PackagedArt::Get().bundle;
    auto rig = bundle ? LoadRig(*bundle, name) : nullptr;
    if (!rig) LogError("The interface art has no rig {}", name);
    return rig;
}

}  // namespace dwellmix::kit
