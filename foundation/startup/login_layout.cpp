/*
 * Builds the title screen, with its backdrop, texts, version label and play button, and returns
 * its controller. The controller is added before the button because the button's click is bound to
 * it, and both live on the same screen.
 */
#include "foundation/startup/login_layout.h"

#include "foundation/devtools/version_labels.h"
#include "foundation/widgets/kit.h"

namespace dwellmix {

void AddTitleBackdrop(SceneObject& parent) {
    kit::Backdrop(parent, kit::Art(kTitleBackdrop));
}

LoginController& BuildLoginScene(SceneObject& parent) {
    SceneObject& screen = kit::Layer(parent, "LoginScreen", layer::kRoom);
    auto& login = screen.Add<LoginController>();
    AddTitleBackdrop(screen);

    kit::Label(screen, "Title", kit::Face(170, kit::Material::Coral), {{0, 392}, {1400, 0}}).SetText("Dwellmix");
    kit::Label(screen, "Tagline", kit::Face(44), {{0, 264}, {1200, 0}}, "txt_tagline");
    kit::Twinkle(screen, {{0, 392}, {1000, 220}});
    kit::Label(screen, "Version", kit::Face(26, kit::Material::Leaf, TextAlign::Left),
               {{32, 36}, {400, 40}, anchor::BottomLeft, {0, 0.5F}})
        .Object()
        .Add<VersionDisplay>();

    // The pulse is applied to a parent of the button, so the button's own placement stays separate
    // from the effect.
    SceneObject& pulse = screen.AddChild("Pulse", {.at = {0, 150}, .anchor = anchor::Bottom});
    kit::Pulse(pulse);
    auto play = kit::TextButton(pulse, "Play", kit::Material::Leaf, "txt_play", {.size = {440, 136}});
    play.label.style.size = 60;
    play.button.OnClick(login, &LoginController::OnBtnPlayClick);
    return login;
}

}  // namespace dwellmix
