/*
 * Turns ids made of parts joined by underscores into small structs, and back into text. Each parse
 * moves one cursor through the text, so the parts have to be taken in the order in which they
 * stand. The braced lists below rely on this: their elements are evaluated from left to right,
 * which the arguments of a plain function call would not be.
 */
#include "foundation/records/ids.h"

#include <fmt/format.h>

#include "foundation/records/point.h"
#include "foundation/toolkit/strings.h"

namespace dwellmix {
namespace {

/// Reads the parts of an id from left to right without allocating: the board parses ids at every tick.
class Parts {
public:
    explicit Parts(std::string_view id) : rest_(id) {}

    std::string_view Text() {
        const auto part = rest_.substr(0, rest_.find('_'));
        // The last part has no underscore after it; without the bound, the removal would run past
        // the end. Further parts are then empty.
        rest_.remove_prefix(std::min(part.size() + 1, rest_.size()));
        return part;
    }
    int Number(std::string_view prefix = {}) {
        auto part = Text();
        // The prefix is optional: "CH2" and "2" both give 2.
        if (part.starts_with(prefix)) part.remove_prefix(prefix.size());
        return ParseInt(part).value_or(0);
    }

private:
    std::string_view rest_;
};

}  // namespace

ItemId ItemId::Parse(std::string_view id) {
    Parts parts(id);
    return {parts.Number(), ItemType(parts.Number()), parts.Number()};
}

std::string ItemId::Text() const {
    return fmt::format("{}_{}_{}", chain, int(type), level);
}

Point Point::Parse(std::string_view text) {
    Parts parts(text);
    return {parts.Number(), parts.Number()};
}

TaskId TaskId::Parse(std::string_view id) {
    Parts parts(id);
    return {parts.Number(), parts.Number(), parts.Number()};
}

std::string HouseIdText(int house) {
    return fmt::format("CH{}", house);
}

RoomId RoomId::Parse(std::string_view id) {
    Parts parts(id);
    return {parts.Number("CH"), parts.Number("ROOM")};
}

RoomId RoomId::FromBundleName(std::string_view bundle) {
    Parts parts(bundle);
    // Skips the leading word "room".
    parts.Text();
    return {parts.Number(), parts.Number()};
}

std::string RoomId::Text() const {
    return fmt::format("{}_ROOM{}", HouseIdText(house), room);
}

std::string RoomId::BundleName() const {
    return fmt::format("room_{}_{}", house, room);
}

FurnitureId FurnitureId::Parse(std::string_view id) {
    Parts parts(id);
    const RoomId room{parts.Number("CH"), parts.Number("ROOM")};
    const auto own = parts.Text();
    // "CH0_ROOM1_3_2" gives slot "CH0_ROOM1_3" and style 2.
    return {room, fmt::format("{}_{}", room.Text(), own), parts.Number()};
}

}  // namespace dwellmix
