/*
 * Builds the scene objects of the tutorial's three looks out of kit widgets and hands their parts
 * to the components that run them. The public functions ending in Template build nothing
 * themselves: each returns a name with a lambda, and the matching Build function runs when that
 * lambda is called with a parent. For a step, the builder fills the public members of
 * SimpleTutorial, which afterwards moves, resizes and shows those parts, so they must all be set
 * before its first layout. The story is wired to its controller in the same way, while the loop
 * card needs no controller, as its button destroys it.
 */
#include "progression/tutorial/overlay_layout.h"

#include "foundation/assets/resource_helper.h"
#include "foundation/widgets/animated_popup.h"
#include "foundation/widgets/kit.h"
#include "foundation/widgets/vertex_reveal_animation.h"
#include "platform/scene/rig.h"
#include "platform/scene/tween.h"
#include "progression/tutorial/conversation_story_controller.h"
#include "progression/tutorial/simple_tutorial.h"

namespace dwellmix {
namespace {

using kit::Material;

// Tints both the spotlight picture and the boxes around it; two different shades would show a seam
// where they meet.
constexpr Colour kShade = kit::kDimmer.WithAlpha(0.6F);
constexpr float kPopSeconds = 0.3F;

// Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole name is returned.
// "a/b/Step" gives "Step".
std::string LastPart(const std::string& name) {
    return name.substr(name.rfind('/') + 1);
}

TextStyle Spoken(float size, TextAlign align) {
    TextStyle style = kit::Note(size, align);
    style.colour = kit::kInk;
    return style;
}

// The scale is set at once, so that the object starts small and not at full size. It ends at 1
// whatever it was before, so a different resting scale would be lost.
void PopIn(SceneObject& object) {
    object.scale = Vec2{0.85F};
    tween::Scale(object, 1, kPopSeconds).SetEase(Ease::OutBack);
}

/// Four boxes of shade around the hole, each anchored to one of its sides and reaching beyond any screen.
SceneObject& AddDimmer(SceneObject& root) {
    constexpr float kFar = 4000;
    Image& hole = kit::Plate(root, "Spotlight", "spotlight", {});
    hole.tint = kShade;
    // The left and right boxes are as tall as they are wide and fill the corners; the other two
    // have no width of their own and stretch with the hole. As all four are children of the hole,
    // moving or resizing it carries the shade along, and at size zero the left and right boxes
    // meet and leave no gap.
    const Placement sides[] = {
        {.size = {kFar, kFar}, .anchor = anchor::Left, .pivot = {1, 0.5F}},
        {.size = {kFar, kFar}, .anchor = anchor::Right, .pivot = {0, 0.5F}},
        {.size = {0, kFar}, .anchor = {{0, 1}, {1, 1}}, .pivot = {0.5F, 0}},
        {.size = {0, kFar}, .anchor = {{0, 0}, {1, 0}}, .pivot = {0.5F, 1}},
    };
    for (const Placement& side : sides) {
        hole.Object().AddChild("Shade", side).Add<Image>(nullptr, Image::Fit::Plain).tint = kShade;
    }
    return hole.Object();
}

SceneObject& AddPad(SceneObject& root, std::string name) {
    SceneObject& pad = root.AddChild(std::move(name), {.size = {112, 112}});
    // The negative inset lets the ring stand out by 18 on each side, so it is 148 across around a
    // pad of 112.
    kit::Plate(pad, "Ring", "spotlight_ring", Placement::Fill(Insets::All(-18))).sliceScale = 0.62F;
    kit::Icon(pad, "Floor", "spotlight_cell");
    // Stays hidden until SimpleTutorial::RaiseCells puts it at the position of a cell.
    pad.SetActive(false);
    return pad;
}

void AddSpeech(SimpleTutorial& overlay, const std::string& guide) {
    SceneObject& speech = overlay.Object().AddChild("Speech");
    overlay.guide = kit::Icon(speech, "Guide", guide).Object();
    SceneObject& bubble = kit::Plate(speech, "Bubble", "speech_bubble", {}).Object();
    overlay.tail = kit::Icon(bubble, "Tail", "speech_tail").Object();
    overlay.textMesh = kit::Label(bubble, "Text", Spoken(34, TextAlign::Centre), Placement::Fill({40, 26, 40, 38}));
    overlay.speech = speech;
    overlay.bubble = bubble;
    // Writes to the speech, guide, bubble and tail, so it must follow all four assignments. The
    // first shape holds until a layout finds something to stand beside.
    overlay.TakeShape(0);
    PopIn(speech);
}

SceneObject& BuildOverlay(SceneObject& parent, std::string name, const std::string& guide) {
    SceneObject& root = kit::Layer(parent, std::move(name), layer::kTutorial);
    auto& overlay = root.Add<SimpleTutorial>();
    // The button sits on the whole layer, so a tap need not hit the bubble. While cells are
    // raised, OnClick ignores it, and the player has to make the move.
    root.Add<Button>().OnClick(overlay, &SimpleTutorial::OnClick);

    overlay.mask1 = AddDimmer(root);
    overlay.mask2 = kit::Plate(root, "Ring", "spotlight_ring", {}).Object();
    // OnLayout shows the ring only while there is a target and the spotlight has begun to open.
    // The fade below runs on regardless, 0.7 seconds each way.
    overlay.mask2->SetActive(false);
    tween::Fade(*overlay.mask2, 0.55F, 0.7F).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    overlay.sourcePad = AddPad(root, "SourcePad");
    overlay.targetPad = AddPad(root, "TargetPad");
    overlay.raisedCells = root.AddChild("RaisedCells");
    AddSpeech(overlay, guide);
    overlay.ui_hand = BuildHand(root, "Hand");
    // Over items that slide back into a raised cell.
    overlay.ui_hand->Object().sortingOrder = layer::kTutorial + 10;
    return root;
}

SceneObject& BuildStory(SceneObject& parent, std::string name, const std::vector<std::string>& guides) {
    SceneObject& root = kit::Layer(parent, std::move(name), layer::kTutorial);
    auto& story = root.Add<ConversationStoryController>();
    // A tap on the layer and the Next button share one handler; Skip has its own.
    root.Add<Button>().OnClick(story, &ConversationStoryController::OnSkipText);
    kit::Dimmer(root).tint = kShade.WithAlpha(0.3F);

    for (const std::string& guide : guides) story.imgChars.push_back(kit::Art(guide));
    // Starts without a picture; the portraits are kept in imgChars, in the order of the guides
    // passed in.
    story.imgChar = kit::Icon(root, "Guide", {}, {{-620, 0}, {520, 640}, anchor::Bottom, {0.5F, 0}});

    SceneObject& bubble =
        kit::Plate(root, "Bubble", "speech_bubble", {{250, 210}, {1160, 300}, anchor::Bottom}).Object();
    // The guide's box ends at x = -360 and the bubble begins at 250 - 580 = -330, so the tail is
    // turned sideways to bridge the gap of 30.
    kit::Icon(bubble, "Tail", "speech_tail", {.at = {-17, 50}, .anchor = anchor::Left}).Object().rotation = 90;
    kit::Pill(bubble, "Name", Material::Teal, {{190, 0}, {240, 64}, anchor::TopLeft}, "txt_guide_name").label.style =
        kit::Face(36, Material::Teal);
    // The wide inset of 140 keeps the words off the Next button, which reaches 64 + 55 = 119 in
    // from the right edge.
    story.txtDisplayText = kit::Label(bubble, "Text", Spoken(42, TextAlign::Left), Placement::Fill({70, 48, 140, 48}));
    story.txtDisplayText->Object().Add<VertexRevealAnimation>().FadeSpeed = 24;
    Button& next =
        kit::RoundButton(bubble, "Next", Material::Leaf, "glyph_next", {{-64, 56}, {110, 110}, anchor::BottomRight});
    story.nextBtn = next.OnClick(story, &ConversationStoryController::OnSkipText).Object();
    PopIn(bubble);

    kit::TextButton(bubble, "Skip", Material::Sky, "txt_skip", {{-130, 70}, {220, 96}, anchor::TopRight})
        .button.OnClick(story, &ConversationStoryController::OnBtnSkipClick);
    return root;
}

void AddLoopPicture(SceneObject& body, const LoopPicture& picture, int index) {
    constexpr float kPitch = 430;
    // Centres the row on the middle card: indexes 0, 1 and 2 give x = -430, 0 and 430. Cards 350
    // wide then leave gaps of 80.
    const Vec2 at{float(index - 1) * kPitch, 70};
    SceneObject& card = kit::Plate(body, "Stage", "card", {at, {350, 420}}).Object();
    SceneObject& well = kit::Plate(card, "Well", "well_gold", {{0, 66}, {230, 230}}).Object();
    Image& icon = kit::Icon(well, "Picture", picture.art, {.size = {170, 170}});
    // An item's icon replaces the art, so when both are given the item wins.
    if (!picture.item.empty()) icon.sprite = ResourceHelper::GetIconSprite(picture.item);
    kit::Label(card, "Caption", Spoken(30, TextAlign::Centre), {{0, -124}, {310, 124}}, picture.captionKey);
    kit::Badge(card, "Number", Material::Coral, {{26, -26}, {68, 68}, anchor::TopLeft})
        .label.SetText(std::to_string(index + 1));
    if (index == 0) return;
    // Half a pitch to the left is the middle of the gap before this card. Turned by 90 degrees,
    // the arrow's height of 80 spans that gap. The first card has none before it and has returned
    // already.
    kit::Icon(body, "Arrow", "hint_arrow", {at - Vec2{kPitch / 2, 0}, {70, 80}}).Object().rotation = 90;
}

SceneObject& BuildLoopCard(SceneObject& parent, std::string name, std::string titleKey,
                           const std::array<LoopPicture, 3>& pictures) {
    const auto popup = kit::Popup(parent, std::move(name), std::move(titleKey), {1400, 760});
    SceneObject& root = popup.root;
    root.sortingOrder = layer::kTutorial;
    // Leaves the OK button as the one way out that the card itself offers.
    popup.close.Object().SetActive(false);
    for (int index = 0; const LoopPicture& picture : pictures) AddLoopPicture(popup.body, picture, index++);
    // Here root is itself a reference, so the capture refers to the scene object and still holds
    // after this function has returned.
    kit::TextButton(popup.body, "OK", Material::Leaf, "txt_got_it", {{0, 72}, {360, 112}, anchor::Bottom})
        .button.OnClick(root, [&root] { root.Destroy(); });
    popup.view.Show();
    return root;
}

}  // namespace

TutorialHand& BuildHand(SceneObject& parent, std::string name) {
    SceneObject& hand = Rig::Build(parent, std::move(name), kit::RigArt("hand")).Object();
    hand.SetActive(false);
    return hand.Add<TutorialHand>();
}

Template OverlayTemplate(const std::string& name, const std::string& guide) {
    // The lambda copies the name and the guide, though both come in as references, because it may
    // run long after the caller's strings are gone. Capturing by reference would leave them
    // dangling.
    return {name, [=](SceneObject& parent) -> SceneObject& { return BuildOverlay(parent, LastPart(name), guide); }};
}

Template StoryTemplate(const std::string& name, const std::vector<std::string>& guides) {
    return {name, [=](SceneObject& parent) -> SceneObject& { return BuildStory(parent, LastPart(name), guides); }};
}

Template LoopCardTemplate(const std::string& name, const std::string& titleKey,
                          const std::array<LoopPicture, 3>& pictures) {
    // The copy includes all three pictures, so each card built from the template gets the same
    // content. The array's fixed size matters: AddLoopPicture takes index 1 as the centre.
    return {name, [=](SceneObject& parent) -> SceneObject& {
                return BuildLoopCard(parent, LastPart(name), titleKey, pictures);
            }};
}

}  // namespace dwellmix
