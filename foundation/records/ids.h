// The forms of the game's ids. Records keep ids as text; this is the one place that takes them apart or builds them.
// A part that is missing or is no number reads as 0.
#pragma once

#include <string>
#include <string_view>

namespace dwellmix {

enum class ItemType {
    Plain = 1,
    TimedProducer = 2,      ///< restocked by time
    RefillingProducer = 3,  ///< refilled when empty
    Consumable = 4,         ///< a currency or booster, used by tapping
    CobwebProducer = 5,     ///< refilled when empty; its drops come under cobwebs
    Chest = 6,
    FreeProducer = 7,   ///< costs no energy
    Recipe = 8,         ///< event boards only
    SelfUnlocking = 9,  ///< event boards only
};

/// The chains that mean something to the rules. Every other number is a chain of the item table.
namespace Chain {
inline constexpr int Coins = 20;
inline constexpr int Energy = 22;
inline constexpr int TimeSkip = 27;
inline constexpr int Gems = 35;
inline constexpr int Experience = 36;
inline constexpr int EventExperience = 1023;
}  // namespace Chain

/// "20_4_2": chain, item type, level.
struct ItemId {
    int chain = 0;
    ItemType type{};
    int level = 0;

    static ItemId Parse(std::string_view id);
    std::string Text() const;
    bool operator==(const ItemId&) const = default;
};

/// As a producer's `DropItemLastID`: it disappears once its stock is gone.
inline constexpr std::string_view kVanishItemID = "999_999_999";

/// "0_1_13": apartment, group, number.
struct TaskId {
    int apartment = 0;
    int group = 0;
    int number = 0;

    static TaskId Parse(std::string_view id);
    bool operator==(const TaskId&) const = default;
};

/// "CH2"
std::string HouseIdText(int house);

/// "CH2_ROOM3"
struct RoomId {
    int house = 0;
    int room = 0;

    /// Reads any id that begins with a room id. A house id gives that house's room 0.
    static RoomId Parse(std::string_view id);
    /// Reads "room_2_3".
    static RoomId FromBundleName(std::string_view bundle);
    std::string Text() const;
    std::string BundleName() const;
    bool operator==(const RoomId&) const = default;
};

/// The room that ships with the game, and stands in for one that cannot be loaded.
inline constexpr RoomId kBuiltInRoom{0, 0};

/// "CH0_ROOM1_3_2": a furniture slot and, in a task, the style that it unlocks.
struct FurnitureId {
    RoomId room;
    /// The furniture's own id, "CH0_ROOM1_3".
    std::string slot;
    /// Counted from 1; 0 when the id names no style.
    int style = 0;

    static FurnitureId Parse(std::string_view id);
};

}  // namespace dwellmix
