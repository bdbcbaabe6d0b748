// The item tables, their chains and recipes, and the boards that a new game starts with.
#include <regex>
#include <set>

#include "foundation/assets/resource_helper.h"
#include "tests/content/code_literals.h"
#include "tests/content/shipped_content.h"

namespace dwellmix::content {
namespace {

// The weights of a producer's drops are percentages, so together they must make exactly this.
constexpr int kWholeChance = 100;

// Weights and pity counts are two lists matched by position. The sizes are asserted first because
// the loop reads both with one index. Two drops weighted 60 and 40 pass, while 60 and 30 fail even
// if each row is fine by itself.
void ExpectSoundDrops(const BoardContent& board, const KeyValues& weights, const KeyValues& pity) {
    ASSERT_EQ(weights.size(), pity.size()) << "every drop needs a pity count";
    int total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        EXPECT_TRUE(board.HasItem(weights[i].Key));
        EXPECT_EQ(weights[i].Key, pity[i].Key) << "weights and pity counts must be in the same order";
        EXPECT_GT(weights[i].GetValueToInt(), 0) << weights[i].Key;
        EXPECT_GT(pity[i].GetValueToInt(), 0) << "a pity count of 0 makes " << pity[i].Key << " the only drop";
        total += weights[i].GetValueToInt();
    }
    EXPECT_EQ(total, kWholeChance);
}

TEST(Items, RowsAgreeWithTheirIds) {
    for (const auto& board : Boards()) {
        for (const auto& item : board.items) {
            TRACE_ROW(board.prefix + "Item_Data", item.ID);
            // Compares addresses, not contents: when two rows share an id, Find can return only
            // one of them, and the other row fails.
            EXPECT_EQ(board.items.Find(item.ID), &item) << "the id is used twice";
            // The id is built again from its parts: chain 1, type 2 and level 4 must give "1_2_4".
            EXPECT_EQ((ItemId{item.ItemTypeID, item.ItemType, item.ItemLevel}.Text()), item.ID);
            // Event experience is left out, as AmountOf is not expected to know an amount for it.
            if (item.ItemType == ItemType::Consumable && item.ItemTypeID != Chain::EventExperience) {
                EXPECT_GT(ResourceHelper::AmountOf(item.ID), 0) << "using it would pay nothing";
            }
            if (board.IsHome()) {
                // Relies on the order of the enum: Recipe and every type numbered above it are
                // kept off the home board.
                EXPECT_LT(item.ItemType, ItemType::Recipe) << "only event boards can cook";
            }
        }
    }
}

TEST(Items, ProducersHaveAStockAndSoundDrops) {
    for (const auto& board : Boards()) {
        for (const auto& item : board.items) {
            TRACE_ROW(board.prefix + "Item_Data", item.ID);
            // Chests and self-unlocking items are named here so that their drops are checked even
            // if CanDropItem is false for them.
            const bool unlocks = item.ItemType == ItemType::Chest || item.ItemType == ItemType::SelfUnlocking;
            if (item.CanDropItem() || unlocks) {
                ExpectSoundDrops(board, item.DropItem, item.DropItemPoint);
                EXPECT_GT(item.MaxItemCanDrop(), 0);
            }
            // These types wait for time to pass, so a recharge of 0 would leave them without a
            // period.
            if (unlocks || item.ItemType == ItemType::TimedProducer || item.ItemType == ItemType::FreeProducer) {
                EXPECT_GT(item.StackRecharge, 0);
            }
            if (unlocks) {
                EXPECT_NE(item.DropItemLastID, "") << "it would stay on the board, empty, for ever";
            }
            if (item.ItemType == ItemType::TimedProducer || item.ItemType == ItemType::Recipe) {
                EXPECT_EQ(item.SellPrice, 0) << "selling it could leave no way to make a needed item";
            }
            // The vanish id is a marker for leaving the board and has no row, so it is not looked
            // up.
            if (!item.DropItemLastID.empty() && item.DropItemLastID != kVanishItemID) {
                EXPECT_TRUE(board.HasItem(item.DropItemLastID));
            }
            // Such an item has a second stock beside the first, with weights, pity counts and a
            // recharge of its own, and all of them must hold up separately.
            if (item.SubType == 1) {
                ExpectSoundDrops(board, item.SubTypeDrop, item.SubTypeDropPoint);
                EXPECT_GT(item.MaxSubTypeCanDrop(), 0);
                EXPECT_GT(item.SubTypeRecharge, 0);
            }
        }
    }
}

TEST(Items, ChainsAreUnbrokenAndListed) {
    const ChainTable chains = ReadRows<KeyValueMaxLevel>("Info_Max_Level");
    for (const auto& board : Boards()) {
        for (const auto& item : board.items) {
            // An oven at work is a state of its recipe item, not a level of the chain.
            if (item.ItemType == ItemType::SelfUnlocking) continue;
            TRACE_ROW(board.prefix + "Item_Data", item.ID);
            const auto* chain = chains.Find(item.ItemTypeID);
            ASSERT_TRUE(chain) << "Info_Max_Level lacks its chain";
            const auto levels = CommaList(chain->Value);
            // Levels count from 1 and the list from 0. In a chain of 5, the item of level 3 stands
            // at index 2 and must merge into the one at index 3. For level 5 there is no index 5,
            // so AtOrEmpty gives "" and the MergeID must be "0".
            EXPECT_EQ(AtOrEmpty(levels, item.ItemLevel - 1), item.ID) << "Info_Max_Level lists another item";
            const std::string next = AtOrEmpty(levels, item.ItemLevel);
            EXPECT_EQ(item.MergeID, next.empty() ? "0" : next);
            // A board that has one item of a chain must have all of it, or merging would lead to
            // an item without a row.
            for (const auto& id : levels) EXPECT_TRUE(board.HasItem(id));
        }
    }
    for (const auto& chain : chains) {
        TRACE_ROW("Info_Max_Level", chain.Key);
        for (const auto& id : CommaList(chain.Source)) {
            // Any board will do for a source, because the table of chains is shared by all of
            // them.
            EXPECT_TRUE(std::ranges::any_of(Boards(), [&](const auto& board) { return board.items.Find(id); })) << id;
        }
    }
}

// Events share some chains, such as their experience, so only the home board's producers are all listed.
TEST(Items, TheChainPanelShowsEveryHomeSourceOfAChain) {
    constexpr std::size_t kSourcesShown = 3;
    const ChainTable chains = ReadRows<KeyValueMaxLevel>("Info_Max_Level");
    for (const auto& chain : chains) {
        TRACE_ROW("Info_Max_Level", chain.Key);
        EXPECT_LE(CommaList(chain.Source).size(), kSourcesShown) << "the chain panel has room for three";
    }
    for (const auto& item : Home().items) {
        TRACE_ROW("Item_Data", item.ID);
        for (const auto* drops : {&item.DropItem, &item.SubTypeDrop}) {
            for (const auto& drop : *drops) {
                const auto* chain = chains.Find(ItemId::Parse(drop.Key).chain);
                ASSERT_TRUE(chain) << "Info_Max_Level lacks the chain of " << drop.Key;
                // Only the chain of the source is compared, so one listed producer stands for all
                // levels of its chain: "1_2_4" covers a drop of "1_2_5" too.
                EXPECT_TRUE(std::ranges::any_of(
                    CommaList(chain->Source),
                    [&](const std::string& source) { return ItemId::Parse(source).chain == item.ItemTypeID; }))
                    << "Info_Max_Level names it nowhere among the sources of " << drop.Key;
            }
        }
    }
}

TEST(Items, EveryIdInTheCodeNamesAnItemOrATask) {
    // What the last finished task reads before the player has finished any.
    constexpr std::string_view kNoTaskYet = "0_0_0";
    static const std::regex idForm(R"(\d+_\d+_\d+)");
    // The vanish marker and the id for no finished task are accepted without a row. Tasks have ids
    // of the same form as items, so both tables are searched on every board.
    const auto isKnown = [&](const std::string& id) {
        return id == kVanishItemID || id == kNoTaskYet || std::ranges::any_of(Boards(), [&](const BoardContent& board) {
                   return board.items.Find(id) || FindBy(board.tasks, &GameTask::TaskID, id);
               });
    };
    for (const auto& [place, text, isPrefix, argument] : ReadCodeLiterals()) {
        // The whole literal must have the form of an id. An id inside a longer text is passed
        // over, as is one completed at run time.
        if (isPrefix || !std::regex_match(text, idForm)) continue;
        EXPECT_TRUE(isKnown(text)) << place << ": no table has an item or a task " << text;
    }
}

TEST(Items, BubblesSpareKnownItemsAndHaveAChanceForEveryKind) {
    const auto config = ReadTable<DoubleBubbleConfig>("Double_Bubble_Config");
    TRACE_ROW("Double_Bubble_Config", "NoneDropBubble");
    for (const auto& id : config.NoneDropBubble) {
        // The configuration is shared by the boards, so it is enough that one of them has the
        // item.
        EXPECT_TRUE(std::ranges::any_of(Boards(), [&](const BoardContent& board) { return board.items.Find(id); }))
            << "no board has the item " << id;
    }
    EXPECT_GE(config.BasePercent.size(), 4U) << "BasePercent needs plain items, producers, refilled ones and boosters";
    EXPECT_GE(config.PerLevel.size(), 2U) << "PerLevel needs plain items and producers";
    EXPECT_GE(config.Max.size(), 2U) << "Max needs plain items and producers";
}

TEST(Items, EveryBoardHoldsWhatItsRulesSpawn) {
    for (const auto& board : Boards()) {
        // The bubble tests show 20_4_2 as what a burst bubble leaves, on whatever board it
        // happens. These ids must therefore exist on every board, while the longer list below
        // concerns the home board only.
        for (const auto* id : {"20_4_2", "27_4_1", "35_4_1", "36_4_1"}) EXPECT_TRUE(board.HasItem(id));
    }
    for (const auto* id :
         {"1_2_4", "21_7_1", "23_6_1", "24_6_1", "30_5_1", "31_5_1", "32_5_1", "33_5_1", "34_3_1", "36_4_2"}) {
        EXPECT_TRUE(Home().HasItem(id));
    }
}

// Follows one recipe round its circle: the sources fill the slots by position, the recipe item
// becomes the oven `Target`, the oven drops `Final`, and when empty it turns back into the recipe
// item. A failed ASSERT leaves only this function, so the caller goes on with the next recipe.
void ExpectRecipeCooks(const BoardContent& board, const RecipeItem& item, const ItemType8Receipt& recipe) {
    ASSERT_EQ(recipe.Source.size(), item.slots.size()) << recipe.Target;
    for (std::size_t slot = 0; slot < item.slots.size(); ++slot) {
        EXPECT_TRUE(board.HasItem(recipe.Source[slot]));
        EXPECT_TRUE(Contains(item.slots[slot], recipe.Source[slot])) << "no slot takes " << recipe.Source[slot];
    }
    // Must stop here if the oven is unknown, because the next statement dereferences what Find
    // returns.
    ASSERT_TRUE(board.HasItem(recipe.Target));
    const auto& oven = *board.items.Find(recipe.Target);
    EXPECT_TRUE(FindBy(oven.DropItem, &KeyValue::Key, recipe.Final)) << oven.ID << " never drops " << recipe.Final;
    EXPECT_EQ(oven.DropItemLastID, item.ItemID) << oven.ID << " must turn back into the recipe item";
}

TEST(Items, EveryFillingOfARecipeItemCooksSomething) {
    for (const auto& board : Boards()) {
        for (const auto& row : board.items) {
            if (row.ItemType != ItemType::Recipe) continue;
            TRACE_ROW(board.prefix + "Item_Type_8_Data", row.ID);
            const auto* item = FindBy(board.recipeItems, &RecipeItem::ItemID, row.ID);
            ASSERT_TRUE(item) << "the row is missing";
            for (std::size_t slot = 0; slot < item->slots.size(); ++slot) {
                // The picture in an empty slot has to be one of the items that the slot accepts.
                EXPECT_TRUE(Contains(item->slots[slot], item->slotIcons[slot]))
                    << "slot " << slot + 1 << " shows " << item->slotIcons[slot] << ", which it does not take";
            }
            // A set, so that two recipes with the same sources count as one filling.
            std::set<std::vector<std::string>> cooked;
            for (const auto& recipe : item->Receipts) {
                ExpectRecipeCooks(board, *item, recipe);
                cooked.insert(recipe.Source);
            }
            std::size_t fillings = 1;
            // Slots that take 2 and 3 items can be filled in 2 * 3 = 6 ways, so 6 different
            // recipes are needed. The sources were checked against the slots above, so a lower
            // count means a filling that cooks nothing.
            for (const auto& accepted : item->slots) fillings *= accepted.size();
            EXPECT_EQ(cooked.size(), fillings);
        }
    }
}

TEST(FirstBoards, HoldKnownItemsOnCellsOfTheirOwn) {
    for (const auto& board : Boards()) {
        std::set<int> taken;
        for (const auto& [id, point, status] : board.firstBoard) {
            TRACE_ROW(board.prefix + "First_Board_Data", fmt::format("({}, {})", point.X, point.Y));
            EXPECT_TRUE(board.HasItem(id));
            EXPECT_TRUE(point.IsOnBoard());
            // insert reports false in `second` when the cell is already in the set.
            EXPECT_TRUE(taken.insert(point.ToArrayIndex()).second) << "the cell is used twice";
            EXPECT_FALSE(board.IsHome() && status == ITEM_STATUS::SEAL_TO_NONE) << "only event boards open this seal";
        }
        for (const auto& script : board.firstDrops) {
            TRACE_ROW(board.FirstDropsTable(), script.ItemIDRoots);
            EXPECT_TRUE(std::ranges::any_of(board.items, [&](const ItemDataBase& item) {
                // The root names a chain and a type, such as "1_2". The underscore added to it
                // keeps "1_2" from matching an id like "1_21_1". At least one item found must have
                // drops, or the script could never be played.
                return item.ID.starts_with(script.ItemIDRoots + "_") && !item.DropItem.empty();
            })) << "no producer has this chain and type";
            for (const auto& id : script.DropIDs) EXPECT_TRUE(board.HasItem(id));
        }
    }
}

}  // namespace
}  // namespace dwellmix::content
