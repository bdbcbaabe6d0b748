/*
 * Tracks the shown panels in one stack shared by all of them, where the top entry decides whether
 * others may push or pop.
 */
#include "foundation/widgets/base_panel.h"

#include <algorithm>
#include <vector>

namespace dwellmix {
namespace {

std::vector<Ref<BasePanel>> CurrentUI;

bool IsTutorialOnTop() {
    const BasePanel* top = BasePanel::GetCurrentBasePanel();
    return top && top->PanelType == PanelType::Tutorial;
}

}  // namespace

void BasePanel::OnShow(dwellmix::PanelType type) {
    if (type != PanelType::none) PanelType = type;
    // Checked before the push, so a tutorial enters over an ordinary panel, but nothing enters
    // over a tutorial.
    if (!IsTutorialOnTop()) CurrentUI.emplace_back(this);
}

void BasePanel::OnHide() {
    if (!CurrentUI.empty() && (!IsTutorialOnTop() || PanelType == PanelType::Tutorial)) CurrentUI.pop_back();
}

bool BasePanel::IsShowing(dwellmix::PanelType type) {
    // Entries can outlive their panels, so nulls are skipped.
    return std::ranges::any_of(CurrentUI, [type](const BasePanel* panel) { return panel && panel->PanelType == type; });
}

BasePanel* BasePanel::GetCurrentBasePanel() {
    return CurrentUI.empty() ? nullptr : CurrentUI.back().Get();
}

void BasePanel::ClearStack() {
    CurrentUI.clear();
}

}  // namespace dwellmix
