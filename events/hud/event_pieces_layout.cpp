/*
 * Composes the level emblem and the clock tag, taking the sizes of their inner parts from the
 * place given, so one function serves both small and large uses.
 */
#include "events/hud/event_pieces_layout.h"

#include "foundation/widgets/kit.h"

namespace dwellmix {

LevelEmblemParts AddLevelEmblem(SceneObject& parent, Sprite emblem, const Placement& place) {
    Image& image = kit::Icon(parent, "Emblem", {}, place);
    // The sprite is given ready-made and not by an art name, so the icon is created empty and
    // filled here.
    image.sprite = std::move(emblem);
    const Vec2 size = image.Object().Size();
    // An emblem of 120 gets a badge of 34 + 36 = 70; the fixed part keeps the number readable on
    // small emblems.
    const Vec2 badgeSize = Vec2{34} + size * 0.3F;
    const Placement foot{size * Vec2{-0.14F, 0.17F}, badgeSize, anchor::BottomRight};
    return {image, kit::Badge(image.Object(), "Number", kit::Material::Sky, foot).label};
}

Text& AddClockTag(SceneObject& parent, const Placement& place) {
    const auto tag = kit::Pill(parent, "TimeLeft", kit::Material::Walnut, place);
    const float height = tag.root.Size().y;
    // On a tag 60 high the clock measures 81, so it stands out above and below.
    kit::Icon(tag.root, "Clock", "icon_clock", {{height * 0.25F, 2}, Vec2{height * 1.35F}, anchor::Left});
    tag.label.Object().place = Placement::Fill({height * 0.9F, 0, height * 0.35F, 0});
    return tag.label;
}

}  // namespace dwellmix
