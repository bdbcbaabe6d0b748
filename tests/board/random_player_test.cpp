/*
 * Plays thousands of random moves and checks after each that no item was lost, gained or
 * misplaced. A turn copies all of the player's records, makes one move, lets some time pass and
 * copies them again; the difference must then be explained by what was tapped and by the sounds
 * heard. Sounds serve as the witness of merges, drops and collections, so a renamed sound breaks
 * these checks even if the rules still hold. A separate check compares the records with the views
 * on the board.
 */
#include <map>
#include <set>

#include "foundation/store/table_source.h"
#include "tests/board/board_test.h"

namespace dwellmix {
namespace {

/// Copies of every record that the player owns, by instance.
using Holdings = std::map<std::string, IngameItemData>;

Holdings TakeStock() {
    Holdings holdings;
    const GameData& data = BoardGame::Data();
    for (const auto* list : {&data.IIDOnBoard, &data.IIDInInventory, &data.ListItemInQueue}) {
        // Copies the record, because the game changes the original in place. An instance found
        // twice, on the board and in the queue for example, makes `emplace` fail.
        for (const ItemRecord& record : *list) EXPECT_TRUE(holdings.emplace(record->InstanceID, *record).second);
    }
    return holdings;
}

// Compares instances and not contents, so an item that moved, was stored or changed its status is
// in neither difference.
std::vector<IngameItemData> Without(const Holdings& these, const Holdings& those) {
    std::vector<IngameItemData> rest;
    for (const auto& [instance, item] : these) {
        if (!those.contains(instance)) rest.push_back(item);
    }
    return rest;
}

const ItemDataBase& RowOf(const IngameItemData& item) {
    return BoardGame::Board().RowOrBlank(item.ID);
}

// An ASSERT leaves only this function, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to end
// the game at the first broken turn.
void CheckRecordsAndViewsAgree() {
    const auto& board = BoardGame::Board();
    std::set<int> taken;
    ASSERT_EQ(board.ItemControllers.size(), board.IIDOnBoard().size());
    ASSERT_EQ(board.goGamePlay->GetAllInChildren<IItem>().size(), board.IIDOnBoard().size());
    for (const ItemRecord& record : board.IIDOnBoard()) {
        ASSERT_TRUE(record->Point->IsOnBoard() && taken.insert(record->Point->ToArrayIndex()).second) << record->ID;
        const IHolder& cell = *board.GetItemHolder(*record->Point);
        ASSERT_EQ(cell.GetChildIngameItemData(), record);
        ASSERT_EQ(cell.GetIItem()->GetTransform().Parent(), &cell.GetTransform());
        // Works one way: an item that shows the selection must be the selected one, but the
        // selected one need not show it.
        ASSERT_EQ(IsShown(*BoardGame::ItemAt(*record->Point).effects->Selecting) &&
                      board.CurrentSelectedItem != cell.GetIItem(),
                  false);
    }
    for (const IHolder* cell : board.ItemHolders) ASSERT_EQ(cell->GetIItem() != nullptr, !board.IsFreeCell(*cell));
    ASSERT_FALSE(board.CurrentMoveItem);
    const auto unlocking = std::ranges::count(board.IIDOnBoard(), UnlockState::Unlocking, &IngameItemData::UnlockStart);
    ASSERT_EQ(unlocking, BoardGame::Data().CurrentUnlockChest.empty() ? 0 : 1);
}

/// What one move may have done, going by what was tapped and what was heard.
struct Move {
    ItemRecord tapped, sold, unsold;
    std::vector<std::string> sounds;

    int Heard(std::string_view prefix) const {
        return int(std::ranges::count_if(sounds, [&](const std::string& sound) { return sound.starts_with(prefix); }));
    }
};

// Strikes out of `gone` and `come` whatever a rule explains; what is left at the end is an error.
// The order matters: sales and burst bubbles go first, so that after a merge exactly its two parts
// remain in `gone`.
void CheckEveryChangeHasARule(const Holdings& before, const Holdings& after, const Move& move) {
    auto gone = Without(before, after);
    auto come = Without(after, before);
    // Removes the first match and tells whether there was one. Calls that ignore the answer stand
    // for things that may happen but need not.
    const auto take = [](std::vector<IngameItemData>& items, auto matches) {
        const auto found = std::ranges::find_if(items, matches);
        return found != items.end() && (items.erase(found), true);
    };
    const auto withID = [](const std::string& id) {
        return [id](const auto& item) { return item.ID == id && item.IsFree(); };
    };
    const auto same = [](ItemRecord record) {
        return [record](const auto& item) { return record && item.InstanceID == record->InstanceID; };
    };
    const auto isBubble = [](const auto& item) { return item.ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE; };
    const auto listedIn = [](const KeyValues& drops) {
        return [&drops](const auto& item) { return FindBy(drops, &KeyValue::Key, item.ID) != nullptr; };
    };

    take(gone, same(move.sold));
    take(come, same(move.unsold));
    while (take(gone, isBubble)) ASSERT_TRUE(take(come, withID("20_4_2"))) << "a burst bubble left no coins";
    if (move.Heard("sfx_merge")) {
        ASSERT_THAT(gone, testing::SizeIs(2));
        ASSERT_EQ(gone[0].ID, gone[1].ID);
        // Two 3_1_4, for instance, must leave one free 3_1_5, a new instance. A bubble may come
        // besides, and so may a 36_4_1, as the pair is of level 4 or higher.
        ASSERT_TRUE(take(come, withID(RowOf(gone[0]).MergeID)));
        if (move.Heard("sfx_bubble_spawn")) take(come, isBubble);
        if (gone[0].GetItemLevel() >= 4) take(come, withID("36_4_1"));
        gone.clear();
    }
    if (move.tapped) {
        const ItemDataBase& row = RowOf(*move.tapped);
        if (move.Heard("sfx_spawn_manual")) {
            ASSERT_TRUE(take(come, listedIn(row.DropItem)));
        }
        // `tapped` is the live record, so this is the number of drops left after the move.
        const bool isEmptied = row.DropItemLastID == kVanishItemID && move.tapped->CurrentItemCandrop == 0;
        if (isEmptied || move.Heard("sfx_collect") || move.Heard("sfx_activate")) take(gone, same(move.tapped));
    }
    for (int drop = 0; drop < move.Heard("sfx_spawn_auto"); ++drop) {
        // One item is owed for each sound. They are looked up in the row of 2_2_5, so another
        // automatic producer added to this game would need its own drops allowed here.
        ASSERT_TRUE(take(come, listedIn(BoardGame::Board().RowOrBlank("2_2_5").SubTypeDrop)));
    }
    ASSERT_TRUE(gone.empty()) << gone[0].ID << " vanished";
    ASSERT_TRUE(come.empty()) << come[0].ID << " appeared";
}

struct RandomPlayer : BoardTest {
    Dice chance{2024};
    int merges = 0;

    Point AnyCell() { return Point::FromArrayIndex(chance.Range(0, kBoardCells)); }
    /// Mostly one that can be moved.
    Point AnyItem() {
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (const ItemRecord item = RecordAt(AnyCell()); item && item->CanMove()) return *item->Point;
        }
        // After eight misses any cell will do, so empty cells and fixed items are tried now and
        // then as well.
        return AnyCell();
    }
    Point TwinOf(Point cell) {
        for (const ItemRecord& item : Data().IIDOnBoard) {
            if (item->Point != cell && item->ID == IdAt(cell) && item->CanMerge()) return *item->Point;
        }
        return AnyCell();
    }
    void DragBetween(Vec2 from, Vec2 to) {
        PressAt(from);
        GetStage().PointerMove(Lerp(from, to, 0.5F) + Vec2{20});
        GetStage().PointerMove(to);
        GetStage().PointerUp(to);
    }
    // Returns whether it tapped, so a chain of these joined by || stops at the first button that
    // can be tapped.
    bool TapIfShown(const Target& button) { return CanTap(button) && (Tap(button), true); }

    void Play(Move& move) {
        // Read before any input, since this is the item that a sale or an undo in this move
        // concerns.
        const ItemRecord shown = Board().InfoDetailController->Shown();
        const Point cell = AnyItem();
        const int roll = chance.Range(0, 100);
        if (roll < 45) {
            // Rolls 0 to 31 aim at a twin, 32 to 41 at any cell and 42 to 44 at the inventory.
            // Without the bias towards twins, merges would be rare.
            DragBetween(Where(cell), roll < 32   ? Where(TwinOf(cell))
                                     : roll < 42 ? Where(AnyCell())
                                                 : Find("BtnInventory").Position());
        } else if (roll < 80) {
            // Rolls 45 to 67 tap the item already shown, if it is still on the board, because a
            // producer drops or a coin is collected when its selected item is tapped again.
            const Point tapped = roll < 68 && shown && shown->Point->IsOnBoard() ? *shown->Point : cell;
            move.tapped = RecordAt(tapped);
            TapAt(Where(tapped));
        } else if (roll < 86) {
            if (roll % 2 == 0 && TapIfShown("BtnUndo")) {
                move.unsold = shown;
            } else if (TapIfShown("BtnSell2")) {
                move.sold = shown;
            }
        } else if (roll < 94) {
            TapIfShown("BtnOpenChest") || TapIfShown("BtnSpeedUp") || TapIfShown("BtnUnlock");
        } else if (roll < 97) {
            TapIfShown("BtnQueue");
        } else {
            Tap("BtnInventory");
            TapIfShown("StoredItem");
            Tap("InventoryPanel/Close");
            Run(0.3, 0.1F);
        }
    }
};

TEST_F(RandomPlayer, NeverLosesGainsOrMisplacesAnItem) {
    save.IIDOnBoard = TableSource::Packaged("First_Board_Data").ReadRows<ItemRecord>();
    // Keeps columns 0 to 3 of the first board, so the other five columns are free to play in.
    std::erase_if(save.IIDOnBoard, [](const ItemRecord& item) { return item->Point->Y > 3; });
    save.Energy = save.Gem = 100'000;
    // Eight rounds of seven ids queue 56 items, among them 777_1_1, which the item table lacks.
    for (int round = 0; round < 8; ++round) {
        for (const char* id : {"1_2_4", "2_2_5", "23_6_1", "27_4_1", "30_5_1", "21_7_1", "777_1_1"}) {
            save.ListItemInQueue.push_back(NewItem(id));
        }
    }
    Open();
    Wait(1);
    for (int turn = 0; turn < 5000; ++turn) {
        SCOPED_TRACE(turn);
        const Holdings before = TakeStock();
        Move move;
        // Cleared before the move and copied after the run, so the sounds cover the same span as
        // the two copies of the stock.
        audio.effects.clear();
        Play(move);
        // Often too soon for what is flying to land.
        Run(chance.Range(1, 8) * 0.1, 0.1F);
        move.sounds = audio.effects;
        merges += move.Heard("sfx_merge");
        ASSERT_NO_FATAL_FAILURE(CheckRecordsAndViewsAgree());
        ASSERT_NO_FATAL_FAILURE(CheckEveryChangeHasARule(before, TakeStock(), move));
    }
    // Guards the test itself: with few merges the rules for them would hardly have been tried.
    EXPECT_GT(merges, 100);
}

}  // namespace
}  // namespace dwellmix
