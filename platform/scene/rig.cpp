#include "platform/scene/rig.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {

Rig& Rig::Build(SceneObject& parent, std::string name, std::shared_ptr<const RigData> data) {
    if (!data) data = std::make_shared<const RigData>();
    SceneObject& root = parent.AddChild(std::move(name));
    for (const RigData::Bone& bone : data->bones) {
        SceneObject* holder = bone.parent.empty() ? nullptr : root.Find(bone.parent);
        SceneObject& object = (holder ? *holder : root).AddChild(bone.name, {.at = bone.position});
        object.rotation = bone.rotation;
        object.scale = Vec2{bone.scale};
        object.alpha = bone.alpha;
        // On a child of its own, so that the pivot does not shift the bones that hang from this one.
        if (bone.sprite)
            object.AddChild("Sprite", {.size = bone.sprite->Size(), .pivot = bone.pivot}).Add<Image>(bone.sprite);
    }
    return root.Add<Rig>(std::move(data));
}

void Rig::Play(int track, std::string_view clip, bool loop) {
    const auto found = data_->clips.find(clip);
    const bool known = found != data_->clips.end();
    if (!known) LogError("{} has no clip {}", Object().name, clip);

    names_.at(track) = clip;
    ClipPlayer& player = players_.at(track);
    if (!player.onEnd) {
        player.onEvent = [this](const std::string& name) { EventRaised.Emit(name); };
        player.onEnd = [this, track] { Completed.Emit(std::string(names_[track])); };
    }
    player.Play(Object(), known ? found->second : std::make_shared<const Clip>(), loop);
}

void Rig::OnUpdate(float deltaTime) {
    for (ClipPlayer& player : players_) player.Advance(deltaTime);
}

Due Rig::UpdateDue() const {
    const auto playing = [](const ClipPlayer& player) { return player.IsPlaying(); };
    if (std::ranges::none_of(players_, playing)) return Due::Never();
    // Clips that nobody sees or hears can wait: the long frame after a wait brings them to where they would be.
    float alpha = 1;
    for (const SceneObject* object = &Object(); object && alpha > 0; object = object->Parent()) alpha *= object->alpha;
    const bool unnoticed = alpha <= 0 && !EventRaised.IsHeard() && !Completed.IsHeard();
    return unnoticed ? Due::Never() : Due::NextFrame();
}

}  // namespace dwellmix
