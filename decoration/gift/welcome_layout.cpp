/*
 * Builds the two popups from one shared design. Welcome lays out the window and answers its parts;
 * each builder adds its own component to the root, stores the parts that the component will fill,
 * and sends both the continue and the close button to the same OnHide. The texts and the picture
 * stay unset until SetUpData or ShowNewApartment is called.
 */
#include "decoration/gift/welcome_layout.h"

#include "decoration/framed_picture_layout.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {
namespace {

// References to objects that the scene owns, meant to be used up within the builder.
struct WelcomeParts {
    kit::PopupParts popup;
    Image& picture;
    Text& name;
    Text& note;
    Button& proceed;
    SceneObject& effect;
};

WelcomeParts Welcome(SceneObject& parent, std::string objectName, std::string titleKey) {
    const auto popup = kit::Popup(parent, std::move(objectName), std::move(titleKey), {1000, 890});
    Image& picture = FramedPicture(popup.body, {{0, -226}, {600, 420}, anchor::Top});
    Text& name = kit::Label(popup.body, "Name", kit::Ink(50), {{0, 258}, {800, 66}, anchor::Bottom});
    Text& note = kit::Label(popup.body, "Note", kit::Note(30), {{0, 188}, {820, 76}, anchor::Bottom});
    const auto proceed = kit::TextButton(popup.body, "Continue", kit::Material::Leaf, "txt_continue",
                                         {{0, 76}, {380, 116}, anchor::Bottom});
    // One parent for the twinkle and the confetti, so that a single SetActive switches both.
    SceneObject& effect = popup.window.AddChild("Effect");
    kit::Twinkle(effect, {.at = {0, 120}, .size = {760, 480}});
    kit::Confetti(effect, {0, 160});
    return {popup, picture, name, note, proceed.button, effect};
}

}  // namespace

NewRoomPanel& BuildNewRoomPanel(SceneObject& parent) {
    const auto parts = Welcome(parent, "NewRoom", "txt_new_room");
    auto& panel = parts.popup.root.Add<NewRoomPanel>();
    panel.anim = parts.popup.view;
    panel.Icon = parts.picture;
    panel.txtRoomName = parts.name;
    panel.txtDes = parts.note;
    panel.Effect = parts.effect;
    // Hidden until SetUpData's short delay ends. The new-house popup leaves its effect on from the
    // start.
    parts.effect.SetActive(false);
    parts.proceed.OnClick(panel, &NewRoomPanel::OnHide);
    parts.popup.close.OnClick(panel, &NewRoomPanel::OnHide);
    return panel;
}

NewApartment& BuildNewApartment(SceneObject& parent) {
    const auto parts = Welcome(parent, "NewApartment", "txt_new_house");
    auto& panel = parts.popup.root.Add<NewApartment>();
    panel.anim = parts.popup.view;
    panel.imgApartmentIcon = parts.picture;
    panel.txtAparmentName = parts.name;
    // This text is the same for every house, so it is set once here and the component keeps no
    // reference to it.
    parts.note.SetKey("txt_new_house_des");
    parts.proceed.OnClick(panel, &NewApartment::OnHide);
    parts.popup.close.OnClick(panel, &NewApartment::OnHide);
    return panel;
}

}  // namespace dwellmix
