/*
 * Turns a sprite and its settings into one draw command, and answers questions about the same
 * picture: whether a point hits it and where it shows. All three go through `SizeIn`, so that
 * drawing and pointer agree on where the picture lies.
 */
#include "platform/scene/widgets/image.h"

#include <algorithm>

#include "platform/scene/stage.h"

namespace dwellmix {

void Image::SetNativeSize() {
    // Adds the difference, since `place.size` need not be the whole size when the anchors are
    // spread.
    if (sprite) Object().place.size += sprite->Size() - Object().Size();
}

Vec2 Image::SizeIn(Vec2 box) const {
    if (!sprite || fit == Fit::Stretch || fit == Fit::Plain) return box;
    // A 100 by 100 sprite in a 200 by 100 box has ratios 2 and 1: `Contain` shows it 100 wide,
    // `Cover` 200.
    const Vec2 ratio = box / sprite->Size();
    return sprite->Size() * (fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
}

void Image::Draw(DrawCommand command, std::vector<DrawCommand>& commands) {
    if (fill <= 0 || (!sprite && fit != Fit::Plain)) return;
    command.box = Rect::Around(command.box.Centre(), SizeIn(command.box.Size()));
    // Tested after fitting, as `Cover` can reach beyond the object's box.
    if (!command.transform.Apply(command.box).Overlaps(command.clip)) return;
    command.picture = fit == Fit::Plain ? nullptr : sprite.get();
    command.grey = grey;
    command.additive = additive;
    command.fillMode = fillMode;
    command.fill = std::min(fill, 1.0F);
    command.sliceScale = sliceScale;
    // A bar or button has side borders only: its round ends keep their shape at any height.
    if (sprite && sprite->IsSliced() && sprite->Slice().top == 0 && sprite->Slice().bottom == 0) {
        command.sliceScale *= command.box.Size().y / sprite->Size().y;
    }
    commands.push_back(command);
}

bool Image::IsSolidAt(Vec2 share) const {
    if (alphaHitThreshold <= 0) return true;
    if (!sprite) return false;
    const Vec2 box = Object().Size();
    // From a share of the box to one of the picture: when the picture is half as wide as the box,
    // 0.25 across the box is its left edge, 0.
    const Vec2 inPicture = (share - 0.5F) * box / SizeIn(box) + 0.5F;
    return Rect{{0, 0}, {1, 1}}.Contains(inPicture) && sprite->AlphaAt(inPicture) >= alphaHitThreshold;
}

Rect Image::DrawnBox() const {
    const Rect box = Object().WorldBox();
    const Vec2 size = Object().Size();
    if (!sprite || fit == Fit::Plain || size.x <= 0 || size.y <= 0) return box;
    // The fitted size is in the object's own units; `box.Size() / size` scales it to the world.
    const Vec2 shown = SizeIn(size) * box.Size() / size;
    const Vec2 corner = box.Centre() - shown * 0.5F;
    const Rect share = sprite->DrawnShare();
    return {corner + share.min * shown, corner + share.max * shown};
}

void DecodeAhead(const Picture& picture) {
    if (Stage::Current().IsShownContinuously()) picture.DecodeAhead();
}

void DecodeAhead(const SceneObject& root) {
    // Smaller ones decode within a millisecond or two.
    constexpr float kLargeArea = 400 * 400;
    // Pixels that no frame is waiting for would only fill the memory.
    if (!Stage::Current().IsShownContinuously()) return;
    for (const Image* image : root.GetAllInChildren<Image>()) {
        if (image->sprite && image->sprite->Size().x * image->sprite->Size().y >= kLargeArea)
            image->sprite->DecodeAhead();
    }
}

}  // namespace dwellmix
