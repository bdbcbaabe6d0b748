/*
 * Switches a group between two animator states; the pointer is let in or shut out at once, without
 * waiting for the slide.
 */
#include "progression/hud/menu_group.h"

#include "platform/scene/animator.h"

namespace dwellmix {
namespace {

void Enter(Animator& animator, const std::string& state, bool shown) {
    animator.Object().ignoresPointer = !shown;
    if (animator.CurrentState() != state) animator.Play(state);
}

}  // namespace

void MenuGroup::Show() const {
    Enter(*animator, showState, true);
}

void MenuGroup::Hide() const {
    Enter(*animator, hideState, false);
}

}  // namespace dwellmix
