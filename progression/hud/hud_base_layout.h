// What every HUD has: the top bar, the blocker, the curtains, the toast and the buy-energy popup.
#pragma once

#include "platform/scene/widgets/button.h"
#include "progression/hud/ui_main_controller.h"

namespace dwellmix {

/// Where the tiles stand around a board, and a badge on its tile.
inline constexpr Placement kBoardBackTile{.at = {132, 120}, .anchor = anchor::BottomLeft};
inline constexpr Placement kBoardTasksTile{.at = {-132, -260}, .anchor = anchor::TopRight};
inline constexpr Placement kBoardShopTile{.at = {-132, 120}, .anchor = anchor::BottomRight};
inline constexpr Placement kTileBadge{{-26, -22}, {58, 58}, anchor::TopRight};

struct HudBaseParts {
    /// As large as the screen. Its top right corner is free.
    SceneObject& topBar;
    /// The star and its bar; it does nothing until it is bound.
    Button& level;
};

/// Builds below the object of `hud`, which is as large as the screen and on `layer::kHud`.
HudBaseParts BuildHudBase(UIMainController& hud);

/// How far the tag of `AddTimeTag` hangs below its tile.
inline constexpr float kTimeTagDrop = 27;
/// A time left beneath a tile button, on a tag that is the text's parent.
Text& AddTimeTag(SceneObject& tile);

}  // namespace dwellmix
