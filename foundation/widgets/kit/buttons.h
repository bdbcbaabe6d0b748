// Everything that the player presses. Each dips under the pointer and clicks; with no size, it has its usual one.
#pragma once

#include <string>
#include <string_view>

#include "foundation/widgets/kit/theme.h"
#include "platform/scene/widgets/button.h"
#include "platform/scene/widgets/image.h"
#include "platform/scene/widgets/text_input.h"
#include "platform/scene/widgets/toggle.h"

namespace dwellmix::kit {

struct ButtonParts {
    SceneObject& root;
    Button& button;
    Text& label;
};

struct PriceButtonParts {
    SceneObject& root;
    Button& button;
    Image& currency;
    Text& price;
};

/// Makes a button of any object that already has its size and scale.
Button& Clickable(SceneObject& object);

/// `icon` goes before the text, such as "icon_video".
ButtonParts TextButton(SceneObject& parent, std::string name, Material material, std::string key,
                       const Placement& place, std::string_view icon = {});
/// An optional caption, then a currency's icon and an amount.
PriceButtonParts PriceButton(SceneObject& parent, std::string name, Material material, std::string_view currency,
                             const Placement& place, std::string captionKey = {});
/// `glyph` is a picture such as "glyph_cross", "glyph_tick", "glyph_info", "glyph_back" or "icon_gear".
Button& RoundButton(SceneObject& parent, std::string name, Material material, std::string_view glyph,
                    const Placement& place);
/// The square button of the screen's edges, with its caption on a plaque. Its picture is the child "Icon".
ButtonParts TileButton(SceneObject& parent, std::string name, Material material, std::string_view icon, std::string key,
                       const Placement& place);

Toggle& Switch(SceneObject& parent, std::string name, const Placement& place);
TextInput& TextField(SceneObject& parent, std::string name, std::string placeholderKey, const Placement& place);

}  // namespace dwellmix::kit
