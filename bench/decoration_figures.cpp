// What opening a room and the decoration's panels costs, and what leaving rooms gives back.
#include <algorithm>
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

/// As a player sees it: built, and each of its pieces faded in.
bool Shows(const DecoController& deco, RoomId room) {
    if (!deco.dcr || deco.dcr->RoomID != room.Text()) return false;
    return std::ranges::all_of(deco.dcr->Scenery->Children(),
                               [](const SceneObject* part) { return !part->IsActiveInScene() || part->alpha == 1; });
}

/// Its backdrop is decoded on another thread while the frames go on, so the frames are those of a window.
double SlowestFrameOpening(DrawnGame& drawn, DecoController& deco, RoomId room) {
    return drawn.SlowestFrameUntil([&] { deco.InitRoom(room.house, room.room); }, [&] { return Shows(deco, room); });
}

Figure Opening(const std::string& what, void (*open)(DecoController& deco), int frames = 60) {
    return {"decoration: the slowest frame of opening " + what, kOpeningFrames, Unit::BareFrames, [open, frames] {
                HeadlessGame game;
                DecoController& deco = StartDecorated(game);
                return DrawnGame(game).SlowestFrameAfter([&] { open(deco); }, frames);
            }};
}

const Figure kRoom("decoration: the slowest frame of opening a room", kOpeningFrames, Unit::BareFrames, [] {
    HeadlessGame game;
    DecoController& deco = StartDecorated(game);
    DrawnGame drawn(game);
    return SlowestFrameOpening(drawn, deco, {0, 2});
});
const Figure kPicker = Opening("the style picker", [](DecoController& deco) {
    deco.dcr->GetItemDecoControllerByID("CH0_ROOM0_SOFA")->OnItemCLick();
});
const Figure kSelection = Opening("the house selection", [](DecoController& deco) { deco.SelectHouse->OnShow(); });
const Figure kNewRoom = Opening("the new-room popup", [](DecoController& deco) {
    Instantiate(BuildNewRoomPanel, deco.Object()).SetUpData("CH0_ROOM1");
});
const Figure kGift = Opening(
    "the room gift", [](DecoController& deco) { Instantiate(BuildRoomGift, deco.Object()).OnShow(kBuiltInRoom); }, 150);

// The decoded pixels of one room's backdrop take more than the target, so keeping them for a room left would miss it.
// Each room is shown before the next is asked for, as a player tours them, so that the figure is what is kept and
// not what is in flight.
const Figure kGrowth("decoration: growth from touring every room three more times", 8, Unit::Megabytes, [] {
    HeadlessGame game;
    DecoController& deco = StartDecorated(game);
    DrawnGame drawn(game);
    const auto tour = [&] {
        for (const RoomId room : kDownloadedRooms) SlowestFrameOpening(drawn, deco, room);
        return Megabytes();
    };
    const double before = tour();
    tour();
    tour();
    return tour() - before;
});

}  // namespace
}  // namespace dwellmix::bench
