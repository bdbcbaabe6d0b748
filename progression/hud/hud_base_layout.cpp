/*
 * Builds the parts that HUDs share below the controller's object and stores the handles in it. The
 * top bar holds the level star and three counters; the popup, the blocker, the curtains and the
 * toast hang from the HUD's root and not from the bar, so they stay when the bar slides away. The
 * caller gets the bar and the level button back, to add to the one and bind the other.
 */
#include "progression/hud/hud_base_layout.h"

#include "foundation/records/ids.h"
#include "foundation/widgets/kit.h"
#include "progression/hud/curtains.h"
#include "progression/popups/buy_energy_layout.h"
#include "progression/popups/messages_layout.h"
#include "progression/rewards/rewards_layout.h"

namespace dwellmix {
namespace {

constexpr float kBarY = -54;
constexpr float kCounterStep = 356;
/// Enough scallops for a screen of 32:9.
constexpr int kValanceTiles = 8;

Button& AddLevel(SceneObject& bar, UIMainController& hud) {
    SceneObject& level = bar.AddChild("Level", {{178, kBarY - 4}, {310, 108}, anchor::TopLeft});
    const auto progress = kit::ProgressBar(level, "Experience", {.at = {40, 0}, .size = {224, 50}});
    // The star spans -152 to -36 and the bar begins at -72, so the star covers the bar's first 36
    // units. The inset of 34 keeps the numbers out from under it.
    progress.label.Object().place = Placement::Fill({34, 0, 16, 0});
    hud.imgProgressBar = progress.slider;
    hud.txtEXP = progress.label;

    const Vec2 starAt{-94, 0};
    hud.effCanLevelUp = level.AddChild("Ready", {.at = starAt});
    kit::Rays(*hud.effCanLevelUp, {.size = {200, 200}});
    kit::Twinkle(*hud.effCanLevelUp, {.size = {130, 110}});
    hud.effCanLevelUp->SetActive(false);

    hud.goExp = kit::Icon(level, "Star", "level_star", {.at = starAt, .size = {116, 116}}).Object();
    hud.txtLevel =
        kit::Label(*hud.goExp, "Number", kit::Face(38, kit::Material::Gold), {.at = {0, -3}, .size = {62, 0}});
    return kit::Clickable(level);
}

void AddCounters(SceneObject& bar, UIMainController& hud) {
    // The three counters stand at -356, 0 and 356 from the middle of the top edge.
    const auto counter = [&bar](const char* name, const char* icon, float x) {
        return kit::Counter(bar, name, icon, {.at = {x, kBarY}, .anchor = anchor::Top});
    };
    const auto energy = counter("Energy", "icon_energy", -kCounterStep);
    hud.goEnergy = energy.icon.Object();
    hud.txtEnergy = energy.amount;
    energy.plus.OnClick(hud, &UIMainController::ShowBuyEnergy);
    const auto countdown = kit::Pill(energy.root, "Countdown", kit::Material::Sky, {.at = {0, -47}, .size = {124, 38}});
    // Hides the whole pill, while the controller keeps only the label; showing the countdown again
    // means activating the label's parent.
    countdown.root.SetActive(false);
    hud.txtEnergyCountTime = countdown.label;

    const auto coins = counter("Coins", "icon_coin", 0);
    hud.goCoin = coins.icon.Object();
    hud.txtGold = coins.amount;
    coins.plus.OnClick(hud, [&hud] { hud.ShowShop(ShopPage::Coins); });

    const auto gems = counter("Gems", "icon_gem", kCounterStep);
    hud.goGem = gems.icon.Object();
    hud.txtGem = gems.amount;
    gems.plus.OnClick(hud, [&hud] { hud.ShowShop(ShopPage::Gems); });
}

Curtains& AddCurtains(SceneObject& parent) {
    SceneObject& root = kit::Layer(parent, "Curtains", layer::kCurtain);
    root.SetTakesPointer(true);
    auto& curtains = root.Add<Curtains>();
    // Left must come first, since Curtains::OnLayout moves the first one to the left and the next
    // to the right. Both hang from the middle of the bottom edge by their inner corners, so
    // scaling them up opens no gap between them.
    curtains.curtains = {
        kit::Icon(root, "Left", "curtain_half", {.anchor = anchor::Bottom, .pivot = {1, 0}}).Object(),
        kit::Icon(root, "Right", "curtain_half", {.anchor = anchor::Bottom, .pivot = {0, 0}}).Object()};
    const Vec2 tile = kit::Art("curtain_valance")->Size();
    // The spacing of -1 laps each swag over its neighbour by one unit. The row takes the height of
    // one tile, which is how far the curtains lift it when open.
    curtains.valance = kit::Row(root, "Valance", {{}, tile, anchor::Top, {0.5F, 1}}, -1);
    for (int i = 0; i < kValanceTiles; ++i) kit::Icon(*curtains.valance, "Swag", "curtain_valance");
    return curtains;
}

}  // namespace

HudBaseParts BuildHudBase(UIMainController& hud) {
    SceneObject& root = hud.Object();
    SceneObject& bar = kit::Layer(root, "TopBar", layer::kHud);
    hud.CanvasTopLeft = bar;
    Button& level = AddLevel(bar, hud);
    AddCounters(bar, hud);

    hud.pfItemDoneTask = FlyingRewardTemplate();
    hud.BuyEnergyController = BuildBuyEnergy(root, hud);
    hud.BlockUI = kit::Blocker(root, "BlockUI");
    // Raised to the flight layer, above its place in the HUD, and inactive until input has to be
    // blocked.
    hud.BlockUI->sortingOrder = layer::kFlight;
    hud.BlockUI->SetActive(false);
    hud.sgRideau = AddCurtains(root);
    hud.inGameNotification = BuildToast(root);
    return {bar, level};
}

Text& AddTimeTag(SceneObject& tile) {
    constexpr float kHeight = 38;
    // The centre lies at 38 / 2 - 27 = -8 from the tile's bottom edge, so the tag's own bottom is
    // 27 below it, just as kTimeTagDrop promises.
    return kit::Pill(tile, "Time", kit::Material::Walnut,
                     {{0, kHeight / 2 - kTimeTagDrop}, {tile.Size().x - 8, kHeight}, anchor::Bottom})
        .label;
}

}  // namespace dwellmix
