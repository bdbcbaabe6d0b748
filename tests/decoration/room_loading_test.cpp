/*
 * Follows a room's bundle from request to screen: fetched from the storage or the CDN, kept as a
 * file, opened, shown and freed again. The network is scripted with delays, failures and false
 * replies, and time is virtual, so each test chooses the moment at which something goes wrong.
 * Whatever fails, the first room has to stand in and the wanted room has to be reachable later.
 * The remaining tests cover the catalogue of houses, the queue that downloads ahead, and the
 * selection screen with its locks.
 */
#include <gmock/gmock.h>

#include "decoration/gift/welcome_layout.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/store/table_source.h"
#include "platform/scene/widgets/slider.h"
#include "tests/decoration/decorated_home.h"

namespace dwellmix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Becomes CH0_ROOM1 as a room and room_0_1 as a bundle; the scripts and file names below use the
// latter.
constexpr RoomId kBedroom{0, 1};

class Rooms : public DecoratedHome {
protected:
    // Counts requests for file contents from the storage. The CDN's path lacks this mark, so its
    // downloads are not counted.
    std::size_t Downloads() const { return game.network.Requests("alt=media").size(); }
    // The two extra steps let the queue and the screen react to the stored file. As in Start, a
    // failed assertion ends only this helper.
    void RunUntilStored(const char* bundle) {
        ASSERT_TRUE(game.RunUntil([bundle] { return Haulcraft::HasPredownload(bundle); }));
        game.Step(2);
    }
};

TEST_F(Rooms, ADownloadedRoomBringsItsGiftAndIsKeptThroughAnOfflineRestart) {
    Start(SaveWithRooms());
    ASSERT_EQ(Open({1, 0}), "CH1_ROOM0");
    Instantiate(BuildNewApartment, game.Scene()).ShowNewApartment(1);
    EXPECT_EQ(game.TextOf("NewApartment/Name"), "Seaview Villa");
    game.Tap("NewApartment/Continue");
    game.Tap("RoomGift/Take");
    // Checked before the panel has had time to close, when a second tap could take the gift again.
    EXPECT_FALSE(game.CanTap("RoomGift/Take"));
    EXPECT_THAT(above->queuedItems, ElementsAre("24_6_1", "21_7_1", "21_7_1", "30_5_1"));
    EXPECT_EQ(above->ratingPrompts, 1);
    game.Run(0.5);
    EXPECT_FALSE(game.Exists("RoomGift") || game.Exists("NewApartment"));
    // The save listed only the first house, so CH1 was added by the popup and written.
    EXPECT_THAT(ReadSave().ListUnlockApartment, ElementsAre("CH0", "CH1"));

    game.network.online = false;
    Restart();
    EXPECT_EQ(Deco().dcr->RoomID, "CH1_ROOM0");
    // Still the one download from before the restart: offline, the room came from its stored file.
    EXPECT_EQ(Downloads(), 1U);
}

TEST_F(Rooms, ClosingTheNewRoomPopupTwiceGivesOneGift) {
    Start(SaveWithRooms());
    auto& popup = Instantiate(BuildNewRoomPanel, game.Scene());
    popup.SetUpData("CH0_ROOM0");
    popup.OnHide();
    // The second call arrives while the popup is still going away, and must not make another gift.
    popup.OnHide();
    game.Tap("RoomGift/Take");
    game.Run(0.5);
    EXPECT_FALSE(game.Exists("RoomGift") || game.Exists("NewRoom"));
}

TEST_F(Rooms, LeavingARoomFreesItsPicturesAndStayingKeepsTheRoom) {
    Start(SaveWithRooms());
    Open(kBedroom);
    Unlock("CH0_ROOM1_BED", {0, 1});
    game.Tap("CH0_ROOM1_BED/Select");
    // Opening the picker once makes any picture it still holds show up as a leak below.
    game.Tap("StylePicker/Cancel");
    const Ref<DecoRoomController> room = Deco().dcr;
    // Weak pointers watch the bundle and its pictures without keeping them alive, so expired means
    // that nobody else holds them either.
    const std::weak_ptr bundle = Deco().currentRoomAb;
    std::vector<std::weak_ptr<const Picture>> pictures;
    for (const auto& name : bundle.lock()->SpriteNames()) pictures.push_back(bundle.lock()->FindSprite(name));

    Open(kBedroom);
    // Asking for the room that is already shown keeps the same object and does not rebuild it.
    EXPECT_EQ(Deco().dcr.Get(), room.Get());
    Open(kBuiltInRoom);
    EXPECT_TRUE(bundle.expired());
    for (const auto& picture : pictures) EXPECT_TRUE(picture.expired()) << picture.lock()->Name();
    EXPECT_FALSE(Deco().IsSelect1);
    EXPECT_EQ(Open(kBedroom), "CH0_ROOM1");
    // The bundle was freed from memory but not from storage, so coming back needs no second
    // download.
    EXPECT_EQ(Downloads(), 1U);
}

TEST_F(Rooms, TheFirstRoomStandsInUntilTheTroubleIsOver) {
    Start(SaveWithRooms());
    const auto store = [](const std::string& bytes) { ASSERT_TRUE(WriteFile(StoredFile("room_0_1"), bytes)); };
    const auto packaged = [](const char* name) { return platform::Files().ReadPackaged(name).ValueOr(""); };
    // The first three spoil the download and the last three the stored file. The last two are
    // readable bundles with the wrong contents, so being able to open the file is not enough.
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"offline", [&] { game.network.online = false; }},
        {"no download", [&] { game.network.Fail("room_0_1"); }},
        {"a damaged download", [&] { game.network.Reply("alt=media", "rubbish"); }},
        {"a damaged file", [&] { store("rubbish"); }},
        {"a bundle without a room", [&] { store(packaged("AndroidBundle/newbundle")); }},
        {"another room's bundle", [&] { store(packaged("AndroidBundle/room_0_0")); }},
    };
    for (const auto& [name, cause] : troubles) {
        SCOPED_TRACE(name);
        cause();
        EXPECT_EQ(Open(kBedroom), "CH0_ROOM0");
        EXPECT_EQ(Save().CurrentSelectedRoom, 0);
        // A bad file has to be gone after the attempt. The network works in the last three cases,
        // yet the first room still stands in; the next opening finds no file and downloads a good
        // one.
        EXPECT_FALSE(FileExists(StoredFile("room_0_1")));
        // The room standing in has to be fully usable, not just visible.
        Unlock(kSofa, {0});
        EXPECT_EQ(Shown(kSofa), "CH0_ROOM0_SOFA_1");

        game.network.online = true;
        game.network.ClearScripts();
        EXPECT_EQ(Open(kBedroom), "CH0_ROOM1");
        Open(kBuiltInRoom);
        // Without this the next trouble would meet a good stored room and a broken download would
        // go unnoticed.
        RemoveFile(StoredFile("room_0_1"));
    }
}

TEST_F(Rooms, ASavedRoomThatNoCatalogueHoldsShowsTheFirstRoom) {
    GameData save = SaveWithRooms();
    save.CurrentSelectedHouse = 12;
    save.CurrentSelectedRoom = 3;
    Start(save);
    EXPECT_EQ(Deco().dcr->RoomID, "CH0_ROOM0");
    // The unknown room must not be added to the unlocked ones on the way to the first.
    EXPECT_THAT(Save().ListUnlockRoom, ElementsAre("CH0_ROOM0"));
}

TEST_F(Rooms, AHouseMissingFromTheRemoteCatalogueMakesThePackagedOneTheWholeCatalogue) {
    auto houses = TableSource::Packaged("DecorateConfig").ReadRows<HouseData>();
    ASSERT_GE(houses.size(), 2U);
    // The remote catalogue is cut to one house with one room, so both CH1 and the bedroom are
    // missing from it.
    houses.resize(1);
    houses[0].Rooms.resize(1);
    game.SetRemoteValue("DecorateConfig", ToJson(houses));
    const auto houseCount = [] { return DataController::Instance().Catalogue.Houses().size(); };
    Start(SaveWithRooms());
    ASSERT_EQ(houseCount(), 1U);

    // House 7 is in neither catalogue, so the answer is null, but the search for it has put the
    // packaged catalogue in place.
    EXPECT_EQ(DecoController::GetHouseDataDefault(7), nullptr);
    EXPECT_GE(houseCount(), 2U);
    // The bedroom belongs to a house that the remote catalogue did hold. Finding it shows that the
    // houses were replaced as a whole and not merely added to.
    EXPECT_NE(DecoController::GetDecoRoomData(kBedroom), nullptr);
    Restart();
    EXPECT_EQ(houseCount(), 1U);
}

TEST_F(Rooms, AHouseThatTheDamagedPackagedCatalogueCannotSupplyTakesNoOtherHouseAway) {
    Start(SaveWithRooms());
    // Broken JSON, so the fallback yields nothing; the catalogue in use has to stay rather than be
    // replaced by an empty one.
    game.SetPackaged("tables/DecorateConfig.json", "[{");
    EXPECT_EQ(DecoController::GetHouseDataDefault(7), nullptr);
    EXPECT_NE(DecoController::GetHouseDataDefault(0), nullptr);
    EXPECT_EQ(Open(kBedroom), "CH0_ROOM1");
}

TEST_F(Rooms, TheCdnServesWhenTheStorageDoesNotAnswer) {
    Start(SaveWithRooms());
    game.network.Fail("/v0/b/");
    EXPECT_EQ(Open(kBedroom), "CH0_ROOM1");
    // One request to the CDN was enough.
    EXPECT_EQ(game.network.Requests("r07/Android/room_0_1").size(), 1U);
}

TEST_F(Rooms, ALateDownloadReplacesNoOtherRoom) {
    Start(SaveWithRooms());
    game.network.Delay("alt=media", 3);
    // Started without the curtains, so the test can leave for another room while the three-second
    // download is still running.
    Deco().InitRoom(0, 1);
    game.Run(1);
    Open(kBuiltInRoom);
    RunUntilStored("room_0_1");
    EXPECT_EQ(Deco().dcr->RoomID, "CH0_ROOM0");
    // A single child means that the late room was stored but not built beside the one on show.
    EXPECT_EQ(Deco().Canvas->Children().size(), 1U);
}

TEST_F(Rooms, TheQueueDownloadsOneAtATimeAndAnOpeningRoomSharesItsDownload) {
    Start(SaveWithRooms());
    game.network.Delay("alt=media", 3);
    Deco().CheckPreDownloadRoom("room_0_1");
    DataController::Instance().TaskMarkedDone.Emit(GameTask{.Bundle = "room_0_2"});
    // A name with a path in it must not enter the queue, since bundle names become file names.
    Deco().CheckPreDownloadRoom("../room_9_9");
    game.Run(1);
    EXPECT_EQ(Downloads(), 1U);
    EXPECT_THAT(Save().PreDownLoadBundleQueue, ElementsAre("room_0_1", "room_0_2"));

    // This room's queued download is still running. The opening waits for it instead of asking
    // again, which is why two rooms make two downloads.
    EXPECT_EQ(Open(kBedroom), "CH0_ROOM1");
    RunUntilStored("room_0_2");
    EXPECT_EQ(Downloads(), 2U);
    EXPECT_THAT(Save().PreDownLoadBundleQueue, IsEmpty());
}

TEST_F(Rooms, AFailedQueuedDownloadIsTriedAgainAfterAPause) {
    GameData save = SaveWithRooms();
    save.PreDownLoadBundleQueue = {"room_0_1"};
    game.network.Fail("room_0_1");
    Start(save);
    game.Run(2);
    game.network.ClearScripts();
    Deco().CheckPreDownloadRoom("room_0_2");
    game.Run(2);
    // Neither the recovered network nor a new entry cuts the pause short.
    EXPECT_EQ(Downloads(), 0U);

    RunUntilStored("room_0_2");
    // The failed room kept its place in the queue and was fetched as well.
    EXPECT_TRUE(Haulcraft::HasPredownload("room_0_1"));
    EXPECT_THAT(Save().PreDownLoadBundleQueue, IsEmpty());
}

TEST_F(Rooms, ARoomThatCouldNotBeFetchedIsQueuedAndFetchedOnceTheTroubleIsOver) {
    Start(SaveWithRooms());
    game.network.Fail("room_0_1");
    EXPECT_EQ(Open(kBedroom), "CH0_ROOM0");
    EXPECT_THAT(Save().PreDownLoadBundleQueue, ElementsAre("room_0_1"));
    // Long enough for further attempts, which fail too because the script is still in force.
    game.Run(40);
    EXPECT_FALSE(Haulcraft::HasPredownload("room_0_1"));

    game.network.ClearScripts();
    RunUntilStored("room_0_1");
    EXPECT_THAT(Save().PreDownLoadBundleQueue, IsEmpty());
    // A room fetched from the queue waits in storage; the player is not moved into it.
    EXPECT_EQ(Deco().dcr->RoomID, "CH0_ROOM0");
}

TEST_F(Rooms, TheSelectionDownloadsWithProgressAndThenEnters) {
    Start(SaveWithRooms({kBedroom, {1, 0}}));
    Unlock(kSofa, {0, 1, 2});
    game.Tap("Houses");
    game.Run(1);
    // One piece of six counts as decorated, as all three of the sofa's styles are unlocked.
    EXPECT_EQ(game.TextOf("SelectHouse/CH0_ROOM0/Decorated"), "1/6");

    game.network.online = false;
    game.Tap("SelectHouse/CH0_ROOM1");
    game.Run(1);
    EXPECT_TRUE(game.IsShown("CH0_ROOM1/Download"));

    game.network.online = true;
    game.network.Delay("alt=media", 6);
    game.Tap("SelectHouse/CH0_ROOM1");
    // The second tap must not start a second download; the count below stays at one.
    game.Tap("SelectHouse/CH0_ROOM1");
    game.Tap("SelectHouse/CH1");
    game.Run(2);
    // The other house's rooms are listed now, so the progress of CH0_ROOM1 must not appear among
    // them.
    EXPECT_FALSE(game.IsShown("Downloading") || game.IsShown("SelectHouse/CH0_ROOM2"));
    game.Tap("SelectHouse/CH0");
    game.Run(1);
    const float share = game.Find<Slider>("CH0_ROOM1/Downloading").Value();
    // About three of the six delayed seconds have passed, so the bar should be near the middle.
    // The wide limits allow for the frames around it.
    EXPECT_TRUE(share > 0.2F && share < 0.9F) << share;

    RunUntilStored("room_0_1");
    EXPECT_EQ(Downloads(), 1U);
    EXPECT_FALSE(game.IsShown("Downloading") || game.IsShown("CH0_ROOM1/Download"));
    game.Tap("SelectHouse/CH0_ROOM1");
    EXPECT_EQ(ShownAfterTransition(), "CH0_ROOM1");
    EXPECT_THAT(above->interstitials, ElementsAre(InterstitialKind::RoomSwitch));
    EXPECT_FALSE(game.IsShown("SelectHouse"));
}

TEST_F(Rooms, TheSelectionOpensNoLockedHouseOrRoom) {
    Start(SaveWithRooms());
    game.Tap("Houses");
    game.Tap("SelectHouse/CH1");
    // Still listed, because the tap on the locked house did not switch to it. A locked room may be
    // downloaded all the same.
    game.Tap("SelectHouse/CH0_ROOM2");
    RunUntilStored("room_0_2");
    // The bundle is stored by now, so this tap would enter the room if the lock did not hold.
    game.Tap("SelectHouse/CH0_ROOM2");
    game.Run(2);
    EXPECT_TRUE(game.IsShown("SelectHouse/CH0_ROOM2/Lock"));
    EXPECT_THAT(Save().ListUnlockRoom, ElementsAre("CH0_ROOM0"));
}

}  // namespace
}  // namespace dwellmix
