/*
 * Reads a room's JSON and plans two kinds of picture from it. Every slot gets an icon in each
 * style, made from that sprite's own drawing. The room pictures are small SVG documents composed
 * here, which refer to the background and sprites by file name and go to the other bundle, once
 * furnished and once bare.
 */
#include "tools/baker/room_pictures.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace dwellmix::baker {
namespace {

using Json = nlohmann::json;
using Pair = std::array<float, 2>;

// Icons run from style 1 to this one; style 0 appears only in the bare room.
constexpr int kStyles = 3;
constexpr int kIconSide = 205;
// Centred on the origin, it reaches from -1280 to 1280 and from -720 to 720, beyond the viewBox
// below on all sides.
constexpr Pair kBackgroundSize{2560, 1440};
/// A room picture shows the middle of the room, where the furniture stands.
constexpr std::string_view kPictureRoot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="600" height="420" viewBox="-750 -570 1500 1050")"
    R"( data-format="jpeg">)";

std::string SpriteName(const Json& slot, int style) {
    return fmt::format("{}_{}", slot.at("id").get<std::string>(), style);
}

/// `centre` is in room coordinates, whose y points up.
std::string Image(const std::string& sprite, Pair centre, Pair size) {
    // SVG wants the top left corner with y pointing down, hence the negated y. A centre of (100,
    // 50) and a size of 200 by 80 give x = 0 and y = -90.
    return fmt::format(R"(<image href="{}.svg" x="{}" y="{}" width="{}" height="{}"/>)", sprite,
                       centre[0] - size[0] / 2, -centre[1] - size[1] / 2, size[0], size[1]);
}

std::string RoomPicture(const Json& room, bool furnished) {
    std::string svg = std::string(kPictureRoot) + Image(room.at("background"), {}, kBackgroundSize);
    // SVG paints in document order, so the background comes first and later slots cover earlier
    // ones.
    for (const Json& slot : room.at("slots")) {
        // The bare room shows just the slots that have a default image, in style 0.
        if (!furnished && !slot.value("hasDefaultImage", false)) continue;
        const int style = furnished ? slot.value("pictureStyle", 1) : 0;
        svg += Image(SpriteName(slot, style), slot.at("position"), slot.at("size"));
    }
    return svg + "</svg>";
}

SpritePlan Icon(const Json& slot, int style, const Path& roomFile, const DrawingReader& drawings) {
    const std::string sprite = SpriteName(slot, style);
    const float stretch = slot.value("iconStretch", 1.0F);
    if (stretch <= 0) throw BakeError(roomFile, "iconStretch must be positive");
    return drawings.PlanIcon(sprite + "_ICON", roomFile.parent_path() / (sprite + ".svg"), kIconSide, stretch);
}

}  // namespace

void AddRoomPictures(const Path& roomFile, const DrawingReader& drawings, BundlePlan& roomBundle,
                     BundlePlan& pictureBundle) {
    // Malformed JSON, a missing key or a wrong type gets the room file's name here. A BakeError is
    // no Json::exception and passes through unchanged.
    try {
        const Json room = Json::parse(ReadFile(roomFile));
        for (const Json& slot : room.at("slots")) {
            for (int style = 1; style <= kStyles; ++style) {
                roomBundle.Add(Icon(slot, style, roomFile, drawings), roomFile);
            }
        }
        const std::string id = room.at("roomId");
        pictureBundle.Add(drawings.Plan(id + "_AVA", RoomPicture(room, true), roomFile), roomFile);
        pictureBundle.Add(drawings.Plan(id + "_AVA_OFF", RoomPicture(room, false), roomFile), roomFile);
    } catch (const Json::exception& failure) {
        throw BakeError(roomFile, failure.what());
    }
}

}  // namespace dwellmix::baker
