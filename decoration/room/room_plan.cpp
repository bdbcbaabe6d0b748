/*
 * Reads a room's JSON into plain file structs, checks them and converts them into a RoomPlan.
 * ParseRoomPlan works on the text alone, and LoadRoomPlan adds the checks that need the bundle.
 * The first fault found ends the parse with its reason, so a partial plan is not returned.
 */
#include "decoration/room/room_plan.h"

#include <algorithm>
#include <cmath>

#include "foundation/toolkit/lists.h"
#include "platform/bundle.h"
#include "platform/json.h"

namespace dwellmix {
namespace {

constexpr std::size_t kMostSlots = 64;
/// Well beyond the largest background.
constexpr float kLongestLength = 4096;

struct SlotFile {
    std::string id;
    // Position, size and button are two numbers each, x then y; touch is four, a position followed
    // by a size.
    std::vector<float> position, size, touch, button;
    bool hasTransactionEffect = false;
    bool hasDefaultImage = false;

    void Fields(JsonFields& field) {
        field("id", id);
        field("position", position);
        field("size", size);
        field("touch", touch);
        field("button", button);
        field("hasTransactionEffect", hasTransactionEffect);
        field("hasDefaultImage", hasDefaultImage);
    }
};

struct RoomFile {
    std::string roomId, background;
    std::vector<SlotFile> slots;
    std::vector<std::string> completeDefault, completeOrderShowing;

    void Fields(JsonFields& field) {
        field("roomId", roomId);
        field("background", background);
        field("slots", slots);
        field("completeDefault", completeDefault);
        field("completeOrderShowing", completeOrderShowing);
    }
};

// The count is checked too, so the caller may index the list afterwards, and one left empty fails.
// Both signs are accepted up to and including the limit; NaN is not, since it compares false.
bool AreLengths(const std::vector<float>& numbers, std::size_t count) {
    return numbers.size() == count &&
           std::ranges::all_of(numbers, [](float number) { return std::abs(number) <= kLongestLength; });
}

Result<SlotPlan> ReadSlot(const SlotFile& slot, RoomId room) {
    // The underscore matters: for a room 1_2 it keeps out 1_21_3, which the bare text would match.
    if (!slot.id.starts_with(room.Text() + "_")) return Failure{"a slot is no furniture of this room"};
    if (!AreLengths(slot.position, 2) || !AreLengths(slot.size, 2) || !AreLengths(slot.touch, 4) ||
        !AreLengths(slot.button, 2)) {
        return Failure{"a slot's place is missing or out of range"};
    }
    if (std::min({slot.size[0], slot.size[1], slot.touch[2], slot.touch[3]}) <= 0) return Failure{"a slot has no size"};
    return SlotPlan{.id = slot.id,
                    .picture = Rect::Around({slot.position[0], slot.position[1]}, {slot.size[0], slot.size[1]}),
                    .touch = Rect::Around({slot.touch[0], slot.touch[1]}, {slot.touch[2], slot.touch[3]}),
                    .button = {slot.button[0], slot.button[1]},
                    .hasTransactionEffect = slot.hasTransactionEffect,
                    .hasDefaultImage = slot.hasDefaultImage};
}

}  // namespace

Result<RoomPlan> ParseRoomPlan(std::string_view json, RoomId room) {
    const auto file = FromJson<RoomFile>(json);
    if (!file) return Failure{file.Error()};
    if (file->roomId != room.Text()) return Failure{"it describes another room"};
    // Also bounds the duplicate search below, where each slot is compared with those already
    // taken: at most 2016 pairs for 64 slots.
    if (file->slots.size() > kMostSlots) return Failure{"it has too many slots"};

    RoomPlan plan{room, file->background, {}, file->completeDefault, file->completeOrderShowing};
    for (const SlotFile& entry : file->slots) {
        const auto slot = ReadSlot(entry, room);
        if (!slot) return Failure{slot.Error()};
        if (FindBy(plan.slots, &SlotPlan::id, slot->id)) return Failure{"two slots have the same id"};
        plan.slots.push_back(*slot);
    }
    return plan;
}

Result<RoomPlan> LoadRoomPlan(const IBundle& bundle, RoomId room) {
    const auto json = bundle.FindText("room.json");
    if (!json) return Failure{"its bundle has no room.json"};
    auto plan = ParseRoomPlan(*json, room);
    // A failed parse is passed on with its own reason, and the background is then not looked up.
    if (plan && !bundle.FindSprite(plan->background)) return Failure{"its bundle lacks the background"};
    return plan;
}

float RoomScaleFor(Vec2 screenSize) {
    // Ratios from 1.5 to 1.7 are enlarged: 2560 by 1600 gives 1.08, while 1920 by 1080, at about
    // 1.78, gives 1. The extra 0.0001 keeps exact 3:2 screens inside despite rounding.
    constexpr float kRatio = 1.6F, kTolerance = 0.1001F, kEnlarged = 1.08F;
    return std::abs(screenSize.x / screenSize.y - kRatio) <= kTolerance ? kEnlarged : 1;
}

}  // namespace dwellmix
