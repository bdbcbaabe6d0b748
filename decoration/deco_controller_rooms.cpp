// How the decoration controller comes by a room: built in, loaded, stored or downloaded, and ahead of need.
#include "decoration/deco_controller.h"
#include "decoration/room/room_layout.h"
#include "decoration/room_address.h"
#include "foundation/assets/haulcraft.h"
#include "foundation/store/data_controller.h"
#include "platform/log.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {
namespace {

constexpr float kDownloadPauseSeconds = 0.1F;
/// Between tries of a queued download that failed, so that a server in trouble is not pressed.
constexpr float kRetryPauseSeconds = 30;

/// Part of the save, which whoever takes it may change.
std::vector<std::string>& DownloadQueue() {
    DataController::Instance().MarkChanged();
    return DataController::Instance().GetGameData().PreDownLoadBundleQueue;
}

}  // namespace

// Saves the choice, then goes one of four ways: a room already shown just ends the transition, an
// unlisted one falls back, the built-in one loads its default bundle, and any other goes to
// FetchRoom. Falling back calls this again with the built-in room, which never falls back itself,
// so the recursion ends there.
void DecoController::InitRoom(int House_ID, int Room_ID) {
    auto& data = DataController::Instance();
    const RoomId room{House_ID, Room_ID};
    data.GetGameData().CurrentSelectedHouse = House_ID;
    data.GetGameData().CurrentSelectedRoom = Room_ID;
    data.MarkChanged();
    if (dcr) ActiveRoom(true);
    CurrentSelectedHouse = House_ID;
    CurrentSelectedRoom = Room_ID;
    data.GetInGameDecoRoom(room.Text());

    if (dcr && dcr->RoomID == room.Text()) return HideAnimationChangeRoom();
    const DecoRoomData* listed = GetDecoRoomData(room);
    // Decided before LeaveRoom and the unlocking: an unlisted room is not unlocked, and if the
    // built-in room is on show, the fallback finds it in place and does not rebuild it.
    if (!listed && room != kBuiltInRoom) return FallBackFrom(room);

    if (dcr) LeaveRoom();
    data.AddUnlockRoom(room.Text());
    data.AddUnlockApartment(HouseIdText(House_ID));
    if (room == kBuiltInRoom) {
        Haulcraft::Instance().LoadDefaultRoom0_0();
        return LoadRoomFromAssetBundle(room);
    }
    FetchRoom(*listed);
}

void DecoController::LeaveRoom() {
    // The name comes from the shown room, because CurrentRoom already means the next one.
    Haulcraft::Instance().UnloadBundle(RoomId::Parse(dcr->RoomID).BundleName(), 0);
    dcr->Object().Destroy();
    // IsWaitingFor holds only while this is empty, so without the reset the next room's callbacks
    // would do nothing.
    dcr = nullptr;
    currentRoomAb.reset();
    IsSelect1 = false;
}

// Tries the nearest source first: a bundle in memory, then the stored copy, then the network. Each
// ends in LoadRoomFromAssetBundle or FallBackFrom, so the transition does not hang.
void DecoController::FetchRoom(const DecoRoomData& listed) {
    auto& bundles = Haulcraft::Instance();
    const RoomId room = CurrentRoom();
    const std::string name = room.BundleName();
    if (bundles.GetBundle(name)) return LoadRoomFromAssetBundle(room);

    // These can run much later. WhileAlive covers a controller that is gone, and IsWaitingFor a
    // player who has since chosen another room.
    const auto show = WhileAlive(*this, [this, room](auto&&...) {
        if (IsWaitingFor(room)) LoadRoomFromAssetBundle(room);
    });
    const auto giveUp = WhileAlive(*this, [this, room](auto&&...) {
        if (IsWaitingFor(room)) FallBackFrom(room);
    });
    // A bundle still being downloaded is not read from storage; it takes the path below, where
    // Download waits for the running transfer.
    if (Haulcraft::HasPredownload(name) && !bundles.IsDownloading(name)) {
        bundles.LoadBundleFromLocalStorage("", name, show, giveUp);
        return;
    }
    const std::string url = Haulcraft::GetURLDownLoad(listed.LinkDownloadAsset);
    bundles.CheckInternetConnection(WhileAlive(*this, [this, url, name, show, giveUp](bool online) {
        online ? FixedDownLoadAssetBundle(url, name, show, giveUp) : giveUp();
    }));
}

void DecoController::LoadRoomFromAssetBundle(RoomId room) {
    LogInfo("LoadRoomFromAssetBundle");
    currentRoomAb = Haulcraft::Instance().GetBundle(room.BundleName());
    auto plan = currentRoomAb ? LoadRoomPlan(*currentRoomAb, room) : Failure{"its bundle is missing"};
    if (!plan) {
        LogError("The room {} cannot be read: {}", room.Text(), plan.Error());
        currentRoomAb.reset();
        // Nothing stands in for the built-in room, but the rest of the home screen works without it.
        if (room != kBuiltInRoom) {
            // Without this the next attempt would find the same unreadable copy in storage and
            // fail again, and the download queue would take the room as already fetched.
            Haulcraft::Instance().DiscardStoredBundle(room.BundleName());
            return FallBackFrom(room);
        }
        HideAnimationChangeRoom();
        IsFinishLoadRoom = true;
        return;
    }
    // The backdrop fills the screen and takes longer than a frame to decode, so the transition goes on hiding the
    // room while another thread decodes it, and the frame that shows the room only copies it.
    const Sprite backdrop = currentRoomAb->FindSprite(plan->background);
    DecodeAhead(*backdrop);
    if (backdrop->IsDecodingAhead()) {
        StartRoutine(ShowWhenDecoded(room, std::move(*plan), backdrop));
    } else {
        ShowRoom(room, *plan);
    }
}

// The arguments are taken by value, since the routine goes on after the caller's locals are gone.
Routine DecoController::ShowWhenDecoded(RoomId room, RoomPlan plan, Sprite backdrop) {
    while (backdrop->IsDecodingAhead()) co_await WaitFrames();
    // There are three outcomes. A room still awaited is shown; if another was chosen, the bundle
    // is let go, and currentRoomAb is cleared only if it still holds this one; if this same room
    // has been shown meanwhile, nothing is done, as its bundle is in use.
    if (IsWaitingFor(room)) {
        ShowRoom(room, plan);
    } else if (CurrentRoom() != room) {
        // The player has moved on; nothing else lets go of the bundle, as no room of it was built.
        if (currentRoomAb && currentRoomAb->Name() == room.BundleName()) currentRoomAb.reset();
        Haulcraft::Instance().UnloadBundle(room.BundleName(), 0);
    }
}

// Needs currentRoomAb to hold the room's bundle, from which the room is built.
void DecoController::ShowRoom(RoomId room, const RoomPlan& plan) {
    dcr = Instantiate(BuildRoom, *Canvas, plan, *currentRoomAb);
    dcr->Object().SetSiblingIndex(0);
    const DecoRoomData* listed = GetDecoRoomData(room);
    // The built-in room may be opened without a catalogue entry and then gets an empty record.
    dcr->SetUpData(listed ? *listed : DecoRoomData{});
    HideAnimationChangeRoom();
    IsFinishLoadRoom = true;
}

void DecoController::FallBackFrom(RoomId room) {
    LogWarning("The room {} cannot be opened, so the first room is shown", room.Text());
    // This also saves the built-in room as the selected one, so the next start opens that and not
    // the room that failed.
    InitRoom(kBuiltInRoom.house, kBuiltInRoom.room);
    // The room stays open to the player, and its bundle is fetched in the background once the trouble may be over.
    const DecoRoomData* listed = GetDecoRoomData(room);
    if (!listed || !listed->NeedsDownload()) return;
    AddOnce(DownloadQueue(), room.BundleName());
    tween::Delay(Object(), kRetryPauseSeconds, [this] {
        // If a download is under way, its end moves the queue on, and this room gets its turn
        // then.
        if (CurrentBundleDownload.empty()) DownloadNextInQueue();
    });
}

void DecoController::FixedDownLoadAssetBundle(std::string url, std::string bundleName,
                                              std::function<void()> callBackSucces,
                                              std::function<void()> callBackFail) {
    StartRoutine(Download(std::move(url), std::move(bundleName), std::move(callBackSucces), std::move(callBackFail)));
}

Routine DecoController::Download(std::string url, std::string bundleName, std::function<void()> success,
                                 std::function<void()> fail) {
    const RoomAddress address(url, bundleName);
    while (!address.IsKnown()) co_await WaitFrames();
    co_await WaitSeconds(kDownloadPauseSeconds);

    // Another caller may be fetching the same bundle. This one waits until that is over and still
    // calls LoadBundle below, since its own callbacks depend on that call.
    if (Haulcraft::Instance().IsDownloading(bundleName)) {
        LogInfo("Wait DownLoad Finish {}", Haulcraft::Instance().DownloadCount());
        while (Haulcraft::Instance().IsDownloading(bundleName)) co_await WaitFrames();
        co_await WaitSeconds(kDownloadPauseSeconds);
    } else {
        LogInfo("!Haulcraft.Instance.CurrentDownLoadBundle.Contains(bundleName)");
    }
    const auto ifGiven = [this](std::function<void()> callback) {
        return WhileAlive(*this, [callback = std::move(callback)](auto&&) {
            // Calling an empty std::function would throw, and either callback may be empty.
            if (callback) callback();
        });
    };
    Haulcraft::Instance().LoadBundle(address.Url(), bundleName, ifGiven(success), ifGiven(fail), true);
}

void DecoController::CheckPreDownloadRoom(std::string roomBundle) {
    if (Haulcraft::HasPredownload(roomBundle)) {
        std::erase(DownloadQueue(), roomBundle);
        return;
    }
    const DecoRoomData* listed = GetDecoRoomData(RoomId::FromBundleName(roomBundle));
    if (!listed || !listed->NeedsDownload()) {
        LogWarning("There is no room to download as {}", roomBundle);
        std::erase(DownloadQueue(), roomBundle);
        return;
    }
    AddOnce(DownloadQueue(), roomBundle);
    // The bundle keeps its place in the queue and is started when the running download has ended.
    if (!CurrentBundleDownload.empty()) return;

    CurrentBundleDownload = roomBundle;
    // Both callbacks hold their own copy of the name, as they run after this call has returned.
    const auto advance = [this, roomBundle] {
        std::erase(DownloadQueue(), roomBundle);
        // Must come before the next call, which would otherwise take a download to be running and
        // start none.
        CurrentBundleDownload.clear();
        DownloadNextInQueue();
    };
    const auto retry = [this, roomBundle] {
        LogWarning("The room bundle {} was not downloaded; it is tried again in {} s", roomBundle, kRetryPauseSeconds);
        // During the pause the name stays in CurrentBundleDownload, so no other queued download
        // starts, and it stays in the saved queue, so a later run can still fetch it.
        tween::Delay(Object(), kRetryPauseSeconds, [this] {
            CurrentBundleDownload.clear();
            DownloadNextInQueue();
        });
    };
    FixedDownLoadAssetBundle(Haulcraft::GetURLDownLoad(listed->LinkDownloadAsset), roomBundle, advance, retry);
}

void DecoController::DownloadNextInQueue() {
    // The name is copied into the parameter, so erasing the front of the queue within the call
    // leaves it intact.
    if (!DownloadQueue().empty()) CheckPreDownloadRoom(DownloadQueue().front());
}

}  // namespace dwellmix
