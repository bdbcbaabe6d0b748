/*
 * Builds the object trees of the campaign icon, the full-screen picture and the video, and wires
 * each view component to the widgets it later drives. The two full-screen builders share
 * AddScreen, which sets the element, the media image and the apology. The views read those fields
 * in OnCreate, so the builders rely on it running only after they return. The icon gets no element
 * here, since it picks one for itself later.
 */
#include "services/ads/campaigns/campaign_layout.h"

#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

using kit::Material;

/// Over the curtains and the loading screen, which stand still with the game's time.
constexpr int kSortingOrder = layer::kLoading + 1;
constexpr Colour kSurround = Colour::Hex(0x2B1712);
constexpr Vec2 kLandscapeScreen{1536, 864};
// Both frames are 864 high: 864 × 9 / 16 gives the width of 486 here, and 864 × 16 / 9 gives the
// 1536 above.
constexpr Vec2 kPortraitScreen{486, 864};
// Shared by the video's dial and the close buttons, so that the video's cross appears exactly
// where its countdown was.
constexpr Placement kCorner{{-6, -6}, {122, 122}, anchor::TopRight};

/// Adds what both full-screen views have to the view's object, and gives the frame on which their buttons sit.
SceneObject& AddScreen(FullScreenCampaignView& view, const AdsElement& element) {
    view.element = element;
    SceneObject& root = view.Object();
    root.SetTakesPointer(true);
    root.Add<Image>(nullptr, Image::Fit::Plain).tint = kSurround;

    // A type that is neither portrait picture nor portrait video, even an unknown one, gets the
    // landscape frame.
    const bool portrait = element.Is(ElementType::PortraitImage) || element.Is(ElementType::PortraitVideo);
    SceneObject& frame = root.AddChild("Frame", {.at = {0, 10}, .size = portrait ? kPortraitScreen : kLandscapeScreen});
    view.image = kit::Icon(frame, "Media", {}, Placement::Fill());
    // The media itself is the button, so a tap on it opens the link even while the video's own
    // buttons are hidden.
    view.image->Object().Add<Button>().OnClick(view, &CampaignView::OnClickAds);
    // Each view's OnCreate shows or hides this, depending on whether its media could be opened.
    view.apology =
        kit::Label(frame, "Apology", kit::Note(40), Placement::Fill(Insets::All(60)), "txt_ad_broken").Object();
    view.apology->Get<Text>()->style.colour = kit::kCream;
    kit::Plate(frame, "Border", "ads_screen_frame", Placement::Fill(Insets::All(-24)));
    kit::Pill(frame, "Mark", Material::Walnut, {{100, -52}, {150, 52}, anchor::TopLeft}, "txt_ad_mark");
    return frame;
}

}  // namespace

VTRAdsIcon& BuildCampaignIcon(SceneObject& slot) {
    SceneObject& frame = kit::Plate(slot, "CampaignIcon", "well_gold", {.size = {100, 100}}).Object();
    // The component sits on the frame itself, so hiding its object hides the picture and the mark
    // together.
    auto& icon = frame.Add<VTRAdsIcon>();
    icon.image = kit::Icon(frame, "Media", {}, Placement::Fill(Insets::All(7)));
    kit::Pill(frame, "Mark", Material::Walnut, {{0, 0}, {72, 30}, anchor::Bottom}, "txt_ad_mark");
    kit::Clickable(frame).OnClick(icon, &CampaignView::OnClickAds);
    return icon;
}

VTRInterstitialAds& BuildCampaignInterstitial(SceneObject& parent, const AdsElement& element) {
    auto& view = kit::Layer(parent, "CampaignInterstitial", kSortingOrder).Add<VTRInterstitialAds>();
    kit::RoundButton(AddScreen(view, element), "Close", Material::Coral, "glyph_cross", kCorner)
        .OnClick(view, &VTRInterstitialAds::OnClickClose);
    return view;
}

VTRVideoAds& BuildCampaignVideo(SceneObject& parent, const AdsElement& element) {
    auto& view = kit::Layer(parent, "CampaignVideo", kSortingOrder).Add<VTRVideoAds>();
    SceneObject& frame = AddScreen(view, element);

    view.countdown = kit::Icon(frame, "Countdown", "ads_dial", kCorner).Object();
    // The ring and the seconds are children of the dial, so CountDown removes all three by hiding
    // the one object.
    view.countdownCircle = kit::Icon(*view.countdown, "Circle", "ads_dial_ring", Placement::Fill());
    view.countdownCircle->fillMode = FillMode::Radial;
    view.countdownText = kit::Label(*view.countdown, "Seconds", kit::Ink(48), {.size = {64, 0}});

    view.closeButton = kit::RoundButton(frame, "Close", Material::Coral, "glyph_cross", kCorner)
                           .OnClick(view, &VTRVideoAds::OnClickClose)
                           .Object();
    view.installButton =
        kit::TextButton(frame, "Install", Material::Leaf, "txt_install", {{0, -10}, {400, 128}, anchor::Bottom})
            .button.OnClick(view, &CampaignView::OnClickAds)
            .Object();
    // CountDown shows both again when it ends. Until then the view offers no button that closes
    // it.
    view.closeButton->SetActive(false);
    view.installButton->SetActive(false);
    return view;
}

}  // namespace dwellmix
