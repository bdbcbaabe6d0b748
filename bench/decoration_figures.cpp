// What opening a room and the decoration's panels costs, and what leaving rooms gives back.
#include <stdexcept>

#include "bench/drawn_game.h"
#include "bench/figure.h"
#include "decoration/deco_layout.h"
#include "decoration/gift/gift_layout.h"
#include "decoration/gift/welcome_layout.h"
#include "decoration/selection/select_house_controller.h"
#include "foundation/assets/haulcraft.h"
#include "tests/support/prepared_save.h"

namespace dwellmix::bench {
namespace {

constexpr RoomId kDownloadedRooms[] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}};

/// In the first room of a player who has furnished the first house and stored every room.
DecoController& StartDecorated(HeadlessGame& game) {
    StartManagersOnly(game, PreparedSave("1_5_1"));
    DecoController& deco = Instantiate(BuildDecoration, game.Scene());
    for (const RoomId room : kDownloadedRooms) {
        Haulcraft::Instance().LoadBundleFromLocalStorage("", room.BundleName(), {}, {});
    }
    if (!game.RunUntil([&] { return deco.IsFinishLoadRoom; })) throw std::runtime_error("No room opened");
    for (const RoomId room : kDownloadedRooms) Haulcraft::Instance().UnloadBundle(room.BundleName(), 0);
    game.Run(1);
    return deco;
}

Figure Opening(const std::string& what, void (*open)(DecoController& deco), int frames = 60) {
    return {"decoration: the slowest frame of opening " + what, kOpeningFrames, Unit::BareFrames, [open, frames] {
                HeadlessGame game;
                DecoController& deco = StartDecorated(game);
                return DrawnGame(game).SlowestFrameAfter([&] { open(deco); }, frames);
            }};
}

const Figure kRoom = Opening("a room", [](DecoController& deco) { deco.InitRoom(0, 2); });
const Figure kPicker = Opening("the style picker", [](DecoController& deco) {
    deco.dcr->GetItemDecoControllerByID("CH0_ROOM0_SOFA")->OnItemCLick();
});
const Figure kSelection = Opening("the house selection", [](DecoController& deco) { deco.SelectHouse->OnShow(); });
const Figure kNewRoom = Opening("the new-room popup", [](DecoController& deco) {
    Instantiate(BuildNewRoomPanel, deco.Object()).SetUpData("CH0_ROOM1");
});
const Figure kGift = Opening(
    "the room gift", [](DecoController& deco) { Instantiate(BuildRoomGift, deco.Object()).OnShow(kBuiltInRoom); }, 150);

// One room's pictures take more than the target, so a single room kept would miss it.
const Figure kGrowth("decoration: growth from touring every room three more times", 8, Unit::Megabytes, [] {
    HeadlessGame game;
    DecoController& deco = StartDecorated(game);
    DrawnGame drawn(game);
    const auto tour = [&] {
        for (const RoomId room : kDownloadedRooms) {
            drawn.SlowestFrameAfter([&] { deco.InitRoom(room.house, room.room); }, 20);
        }
        return Megabytes();
    };
    const double before = tour();
    tour();
    tour();
    return tour() - before;
});

}  // namespace
}  // namespace dwellmix::bench
