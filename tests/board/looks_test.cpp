/*
 * Checks what the board draws: the marks that an item's state switches on, the pictures of sealed
 * cartons and the place of the board on screens of different shapes. States are set up in the save
 * before Open, and the views are then asked which effects they show. The carton tests rest on one
 * rule, that the picture follows from the carton's own id and not from a roll or from the view.
 */
#include <fmt/format.h>
#include "board/item/item_layout.h"

#include "board/rules/carton_look.h"
#include "foundation/store/table_source.h"
#include "tests/board/board_test.h"

namespace dwellmix {
namespace {

using enum ITEM_STATUS;
using enum ITEM_EFFECT;

struct Looks : BoardTest {
    static EffectItemController& EffectsAt(Point cell) { return *ItemAt(cell).effects; }
};

TEST_F(Looks, EachItemWearsTheMarksOfItsState) {
    save = PreparedSave("0_1_9");
    save.IIDOnBoard = TableSource::Packaged("First_Board_Data").ReadRows<ItemRecord>();
    // Clears rows 2 to 4 in columns 2 to 7, 18 cells of the packaged first board, to make room for
    // the items placed by hand below.
    std::erase_if(save.IIDOnBoard, [](const ItemRecord& item) {
        return item->Point->X >= 2 && item->Point->X <= 4 && item->Point->Y >= 2 && item->Point->Y <= 7;
    });
    save.ListItemInQueue = {NewItem("24_6_1"), NewItem("3_1_1")};
    Put("1_2_4", {2, 2});
    // The last drop was 20 seconds ago, so the producer is still recharging and must show its
    // clock.
    Put("6_2_4", {2, 3})->DropItemTimeStamp = clock.Now().Stamp() - 20;
    Put("23_6_1", {2, 4});
    Put("21_7_1", {2, 6});
    Put("5_1_7", {2, 7});
    Put("20_4_3", {3, 2});
    Put("3_1_3", {3, 4});
    Put("4_1_3", {3, 6}, DOUBLE_BUBBLE);
    Put("9_1_3", {3, 7}, COBWEBBED);
    Open();
    // The current task is read after Open, and the item it asks for is therefore spawned on the
    // running board instead of being put into the save.
    const std::string needed = DataController::Instance().ListGameCurrentTasks[0]->CompleteCondition[0].Key;
    Board().SpawnItemController(needed, *Board().GetItemHolder({4, 3}), {}, NONE);
    TapCell({3, 4});
    Run(1);
    Screenshot("board");

    EXPECT_TRUE(EffectsAt({2, 2}).IsShowing(effCanDrop) && EffectsAt({2, 2}).IsShowing(goTapMe));
    EXPECT_TRUE(IsShown(EffectsAt({2, 3}).Clock));
    EXPECT_FALSE(IsShown(EffectsAt({2, 3}).halo));
    EXPECT_TRUE(EffectsAt({2, 4}).IsShowing(goOpenMe));
    EXPECT_TRUE(EffectsAt({2, 6}).IsShowing(effChestCanDrop));
    EXPECT_FALSE(EffectsAt({2, 6}).IsShowing(effCanDrop));
    EXPECT_TRUE(IsShown(EffectsAt({2, 7}).goMax));
    EXPECT_TRUE(EffectsAt({3, 2}).IsShowing(effItemType4));
    EXPECT_TRUE(IsShown(EffectsAt({3, 4}).Selecting));
    EXPECT_TRUE(IsShown(ItemAt({3, 6}).videoSign));
    EXPECT_TRUE(ItemAt({3, 7}).Icon->grey);
    EXPECT_TRUE(ItemAt({4, 3}).TaskRequired());
    EXPECT_FALSE(IsShown(ItemAt({0, 0}).Icon));
}

TEST(CartonLooks, AreKeptByTheCartonAndSpreadOverThePictures) {
    std::array<int, 3> worn{};
    for (int i = 0; i < 300; ++i) {
        const std::string id = fmt::format("{:032x}", 0x9e3779b97f4a7c15ULL * unsigned(i + 1));
        EXPECT_EQ(CartonLook(id, 3), CartonLook(std::string(id), 3));
        // `at` throws if a look falls outside 0 to 2. An even spread would give each picture 100
        // of the 300 ids, so the bound of 60 below leaves room for chance but catches a lopsided
        // choice.
        ++worn.at(CartonLook(id, 3));
    }
    for (const int count : worn) EXPECT_GT(count, 60);
}

TEST_F(Looks, ASealedCartonKeepsItsPictureEachTimeTheBoardIsShownAndAfterARestart) {
    for (int column = 0; column < 9; ++column) Put("1_1_1", {0, column}, SEAL_CARTON);
    Open();
    const auto pictures = [] {
        std::vector<std::ptrdiff_t> worn;
        for (int column = 0; column < 9; ++column) {
            const ItemController& item = ItemAt({0, column});
            worn.push_back(std::ranges::find(item.cartonSprites, item.ImgEffect->sprite) - item.cartonSprites.begin());
        }
        return worn;
    };
    const std::vector<std::ptrdiff_t> first = pictures();
    // If all nine cartons wore one picture, the comparisons below would hold even for a board that
    // ignores the ids.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 1U);
    for (int time = 0; time < 4; ++time) {
        Board().HideGameBoard();
        Step();
        Board().InitGameBoard();
        Step();
        EXPECT_EQ(pictures(), first);
    }
    Reopen(0);
    EXPECT_EQ(pictures(), first);
}

TEST_F(Looks, TheBoardKeepsItsPlaceAndItsButtonsOnAnyScreen) {
    save.ListItemInQueue = {NewItem("3_1_1")};
    Open();
    for (const auto& [width, height] : {std::pair{1920, 1440}, {2520, 1080}}) {
        SetWindowSize(width, height);
        Step();
        Screenshot("board_" + std::to_string(width) + "x" + std::to_string(height));
        // The corner of the first cell lies 456 right and 136 down from the top left of a 1920 by
        // 1080 screen. Counted from the centre with y upwards that is (-504, 404), and it must be
        // the same for both window shapes.
        EXPECT_EQ(Where({0, 0}) + Vec2(-kCellSize, kCellSize) / 2.0F, Vec2(456 - 960, 540 - 136));
        EXPECT_TRUE(CanTap("BtnQueue") && CanTap("BtnInventory"));
    }
}

}  // namespace
}  // namespace dwellmix
