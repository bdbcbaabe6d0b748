// Rooms fetched as the desktop program fetches them: by its own clients, over sockets, from the stand-in server.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "decoration/deco_controller.h"
#include "decoration/selection/select_house_controller.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/startup/scene_controller.h"
#include "platform/desktop/curl_courier.h"
#include "platform/standin/loopback_listener.h"
#include "tests/support/home_screen.h"

namespace dwellmix {
namespace {

TEST(RealDownload, RoomsComeFromTheStorageOrElseTheCdnAndCanBeEntered) {
    HeadlessGame game;
    // Declared after the game, so it stops listening before the server it refers to is destroyed.
    const LoopbackListener listener(game.server);
    // The clients have to be in place before the game starts and makes its first requests.
    game.Facilities().http = std::make_shared<CurlHttpClient>(true);
    game.Facilities().storageCourier = std::make_shared<CurlCourier>();
    game.Facilities().settings->SetStandInAddress(listener.Address());
    // The frames' time is virtual and the sockets' is not.
    const auto awaitReally = [&game](const std::function<bool()>& condition) {
        const auto paced = [&condition] {
            // Each check gives the sockets four real milliseconds. Without the pause the virtual
            // time could run out before an answer arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
            return condition();
        };
        return game.RunUntil(paced, 240);
    };
    // Downloads one room through its button and answers the link that was remembered for it, which
    // tells the storage from the CDN.
    const auto download = [&](RoomId room) {
        game.Tap("SelectHouse/" + room.Text());
        EXPECT_TRUE(
            awaitReally([room] { return !DecoController::Instance()->SelectHouse->IsDownloadingRoom(room.Text()); }));
        EXPECT_TRUE(Haulcraft::HasPredownload(room.BundleName()));
        return SelectHouseController::GetPlayerPrefLink(room.Text());
    };

    GameData save = PreparedSave("0_1_3");
    // Both rooms can be downloaded, but only an unlocked one can be entered at the end.
    save.ListUnlockRoom.emplace_back("CH0_ROOM1");
    WriteSave(save);
    game.Start();
    ASSERT_TRUE(awaitReally([&game] { return game.GetStage().Scenes().Active().name == SceneName::Login; }));
    EnterHome(game);
    WaitForCurtains(game);

    game.Tap("Houses");
    EXPECT_TRUE(download({0, 1}).starts_with(listener.Address() + "/v0/b/"));
    // Points the storage at a port where no answer is expected, so the second room has to come by
    // the CDN path.
    game.SetSettings(R"({"storageUrl": "http://127.0.0.1:1"})");
    EXPECT_EQ(download({0, 2}), listener.Address() + "/r07/Android/room_0_2");

    // The same button that downloaded the room now enters it, since its bundle is stored.
    game.Tap("SelectHouse/CH0_ROOM1");
    WaitForCurtains(game);
    EXPECT_EQ(DecoController::Instance()->dcr->RoomID, "CH0_ROOM1");
    // The scripted network saw no request for the rooms, so they did come over the sockets.
    EXPECT_TRUE(game.network.Requests("room_0_").empty());
}

}  // namespace
}  // namespace dwellmix
