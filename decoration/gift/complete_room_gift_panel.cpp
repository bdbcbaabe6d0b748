/*
 * Plays the opening of a gift box and pays out what was in it. OnShow makes a tile for each entry
 * of the room's gift and starts the box; an event from the rig sets off the burst, and the end of
 * its clip swaps the box for the rewards. OnRecieveGift then pays, records the gift as received
 * and destroys the panel. OnShowAnimationOnly shares the opening but pays nothing.
 */
#include "decoration/gift/complete_room_gift_panel.h"

#include "decoration/deco_controller.h"
#include "decoration/ports.h"
#include "foundation/assets/audio_controller.h"
#include "foundation/assets/resource_helper.h"
#include "foundation/ports.h"
#include "foundation/store/data_controller.h"
#include "foundation/widgets/display_item.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {
namespace {

constexpr char sfxBoxShake[] = "sfx_box_shake";
constexpr char sfxOpenBox[] = "sfx_gift_open";
constexpr char sfxReward[] = "sfx_reward";
constexpr float kEffectSeconds = 2;
constexpr float kCloseSeconds = 0.2F;

}  // namespace

void CompleteRoomGiftPanel::OnShow(RoomId room) {
    room_ = room;
    // An unlisted room leaves gift_ empty on a new panel: the box still opens, without tiles.
    if (const auto* listed = DecoController::GetDecoRoomData(room)) gift_ = listed->Gift1;
    // Tiles are added in the order of gift_, because OnRecieveGift pairs child i with entry i. The
    // parent must hold nothing else.
    for (const KeyValue& entry : gift_) {
        Instantiate(goReward, *containt)
            .Get<DisplayItem>()
            ->SetUpData(ResourceHelper::GetIconSprite(entry.Key), entry.Value);
    }
    OpenBox([this] {
        Obj1->SetActive(false);
        Obj2->SetActive(true);
    });
}

void CompleteRoomGiftPanel::OnShowAnimationOnly(std::function<void()> callback) {
    OpenBox([this, callback = std::move(callback)] {
        if (callback) callback();
        StopListening();
        Object().SetActive(false);
    });
}

void CompleteRoomGiftPanel::OpenBox(std::function<void()> opened) {
    animation->Show();
    // The burst's rays come a second later, too large to decode in the frame that shows them.
    DecodeAhead(Object());
    Obj1->SetActive(true);
    for (SceneObject* hidden : {Obj2.Get(), Effect.Get(), EffectOpen.Get()}) hidden->SetActive(false);
    // The event's name is ignored, so any event from the rig sets off the burst. Both handlers are
    // connected before Play, so that nothing from the clip is missed.
    SkeletonGraphic->EventRaised.Connect(*this, [this](const std::string&) { Burst(); });
    SkeletonGraphic->Completed.Connect(*this, [opened = std::move(opened)](const std::string&) { opened(); });
    SkeletonGraphic->Play(0, "start", false);
    AudioController::Instance().PlaySfx(sfxBoxShake);
}

void CompleteRoomGiftPanel::Burst() {
    const auto show = [this](bool shown) {
        Effect->SetActive(shown);
        EffectOpen->SetActive(shown);
    };
    show(true);
    AudioController::Instance().PlaySfx(sfxOpenBox);
    tween::Delay(Object(), kEffectSeconds, [show] { show(false); });
}

void CompleteRoomGiftPanel::StopListening() {
    SkeletonGraphic->EventRaised.Disconnect(*this);
    SkeletonGraphic->Completed.Disconnect(*this);
}

void CompleteRoomGiftPanel::OnRecieveGift() {
    // The first press sets the flag and goes on; a further press while the panel closes returns
    // here.
    if (std::exchange(isClick, true)) return;
    StopListening();
    for (std::size_t i = 0; i < gift_.size(); ++i) {
        const Vec2 tile = containt->Children()[i]->Position();
        // A value of 3 spawns three rewards from the tile's place, and 0 spawns none.
        for (int n = gift_[i].GetValueToInt(); n > 0; --n) Hud().SpawnItemReward(gift_[i].Key, tile, true);
    }
    auto& data = DataController::Instance();
    data.GetInGameDecoRoom(room_.Text()).IsRecieveGift1 = true;
    data.GetGameData().RoomGiftOwed.clear();
    data.MarkChanged();
    AudioController::Instance().PlaySfx(sfxReward);
    animation->Hide(kCloseSeconds, [this] {
        // After Destroy nothing here may use the panel's members.
        Object().Destroy();
        Hud().ShowAllMainMenuUI(false);
    });
    DecorationHost().OnOpenRateUs();
}

}  // namespace dwellmix
