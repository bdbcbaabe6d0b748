/*
 * Reads a rig's JSON from a bundle into bones and clips. LoadRig fetches the text and passes each
 * bone and clip to its reader. The readers throw on missing fields, unknown names and absent
 * sprites, and LoadRig catches that in one place, so its caller gets a complete rig or null.
 */
#include "platform/scene/rig_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/bundle.h"
#include "platform/log.h"

namespace dwellmix {
namespace {

// Keys are arrays of mixed types, which field lists do not describe.
using Json = nlohmann::json;

// Names must match exactly, including case: "scaleX" is found, while "scalex" throws and so fails
// the whole rig.
Clip::Property ReadProperty(const std::string& name) {
    using enum Clip::Property;
    static constexpr std::pair<std::string_view, Clip::Property> kNames[] = {
        {"x", X},           {"y", Y},           {"rotation", Rotation}, {"scale", Scale},
        {"scaleX", ScaleX}, {"scaleY", ScaleY}, {"alpha", Alpha}};
    for (const auto& [known, property] : kNames) {
        if (known == name) return property;
    }
    throw std::runtime_error("unknown property " + name);
}

Clip::Keyframe ReadKey(const Json& json) {
    Clip::Keyframe key{json.at(0), json.at(1)};
    // The third element is optional; without it the key keeps the ease that a Keyframe starts
    // with.
    if (json.size() < 3) return key;
    const auto ease = ParseEase(json[2].get<std::string>());
    if (!ease) throw std::runtime_error("unknown ease " + json[2].dump());
    key.ease = *ease;
    return key;
}

Clip ReadClip(const Json& json) {
    Clip clip{json.value("duration", 0.0F)};
    for (const Json& entry : json.value("tracks", Json::array())) {
        // The reference stays valid while the keys are read, since nothing joins clip.tracks until
        // the next entry.
        auto& track = clip.tracks.emplace_back(Clip::Track{entry.at("bone"), ReadProperty(entry.at("property"))});
        for (const Json& key : entry.at("keys")) track.keys.push_back(ReadKey(key));
        // Stable, so keys that share a time keep their order from the file.
        std::ranges::stable_sort(track.keys, {}, &Clip::Keyframe::time);
    }
    for (const Json& event : json.value("events", Json::array()))
        clip.events.push_back({event.at("time"), event.at("name")});
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
    return clip;
}

RigData::Bone ReadBone(const Json& json, const IBundle& bundle) {
    const std::string sprite = json.value("sprite", "");
    const Json pivot = json.value("pivot", Json{0.5, 0.5});
    RigData::Bone bone{.name = json.at("name"),
                       .parent = json.value("parent", ""),
                       .sprite = sprite.empty() ? nullptr : bundle.FindSprite(sprite),
                       .position = {json.value("x", 0.0F), json.value("y", 0.0F)},
                       .pivot = {pivot.at(0).get<float>(), pivot.at(1).get<float>()},
                       .rotation = json.value("rotation", 0.0F),
                       .scale = json.value("scale", 1.0F),
                       .alpha = json.value("alpha", 1.0F)};
    // A bone that names no sprite is fine and has no picture; one that names a sprite the bundle
    // lacks is an error.
    if (!sprite.empty() && !bone.sprite) throw std::runtime_error("no sprite " + sprite);
    return bone;
}

}  // namespace

std::shared_ptr<const RigData> LoadRig(const IBundle& bundle, std::string_view name) {
    const auto text = bundle.FindText(std::string(name) + ".rig.json");
    // An absent rig gives null without a log entry, unlike a malformed one.
    if (!text) return nullptr;
    try {
        const Json json = Json::parse(*text);
        // Clips may be left out, but a rig without "bones" throws below. The value is kept in a
        // variable because items() only refers to the object that it walks.
        const Json clips = json.value("clips", Json::object());
        auto rig = std::make_shared<RigData>();
        rig->name = name;
        for (const Json& bone : json.at("bones")) rig->bones.push_back(ReadBone(bone, bundle));
        for (const auto& [key, clip] : clips.items()) rig->clips[key] = std::make_shared<const Clip>(ReadClip(clip));
        return rig;
    } catch (const std::exception& error) {
        LogError("The rig {} of {} is malformed: {}", name, bundle.Name(), error.what());
        return nullptr;
    }
}

}  // namespace dwellmix
