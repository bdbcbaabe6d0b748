/*
 * Keeps a string, or a source that produces it, and typesets it only when a size, its characters
 * or a drawing is asked for. The typeset block is cached for one rounded box and style, and is
 * dropped when the text changes or is refreshed.
 */
#include "platform/scene/widgets/text.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/scene/stage.h"

namespace dwellmix {

void Text::SetText(std::string text) {
    source_ = nullptr;
    if (text == text_) return;
    text_ = std::move(text);
    block_.reset();
}

void Text::SetSource(std::function<std::string()> source) {
    // SetText clears source_, so the new source can only be stored after it.
    SetText(source());
    source_ = std::move(source);
}

Rect Text::ShownBox() {
    const Transform world = Object().ToWorld();
    const Rect box = Object().WorldBox();
    // The lengths of the transform's axes are its scale, which brings the text's local size to
    // that of the world box.
    const Vec2 shown = ContentSize() * Vec2{glm::length(world.x), glm::length(world.y)};
    return Rect::Around(box.Centre(), glm::max(box.Size(), shown));
}

void Text::Refresh() {
    if (source_) text_ = source_();
    block_.reset();
}

const TextBlock& Text::Block(Vec2 box) {
    // The same box comes out a hair apart when it is reached by different sums.
    box = {std::round(box.x), std::round(box.y)};
    if (!block_ || box != blockBox_ || style != blockStyle_) {
        block_ = Stage::Current().Typesetter().Set(text_, style, box);
        blockBox_ = box;
        blockStyle_ = style;
    }
    return *block_;
}

void Text::Draw(DrawCommand command, std::vector<DrawCommand>& commands) {
    if (text_.empty()) return;
    const Rect box = command.box;
    // Text far outside its scroll view is not even set.
    const Vec2 reach = box.Size().x > 0 ? box.Size() + style.size * 2 : kDesignSize;
    if (!command.transform.Apply(Rect::Around(box.Centre(), reach)).Overlaps(command.clip)) return;

    // The command points into the cached block, so it must be used before this text is set anew.
    command.text = &Block(box.Size());
    const Vec2 size = command.text->Size();
    Vec2 centre = box.Centre();
    if (style.align == TextAlign::Left) centre.x = box.min.x + size.x / 2;
    if (style.align == TextAlign::Right) centre.x = box.max.x - size.x / 2;
    if (alignTop) centre.y = box.max.y - size.y / 2;
    command.box = Rect::Around(centre, size);
    command.characterTints = characterTints;
    command.grey = grey;
    commands.push_back(command);
}

void TextWidthFitter::OnLayout() {
    auto* text = Object().Get<Text>();
    if (!text || text->GetText() == fitted_) return;
    fitted_ = text->GetText();
    // Measured at the full width first; in the box left by a shorter text, the new one would be
    // shrunk to fit.
    Object().place.size.x = maxWidth_;
    // Rounding up and adding 1 keeps the box from cutting into the text: 83.2 becomes 85.
    Object().place.size.x = std::min(maxWidth_, std::ceil(text->ContentSize().x) + 1);
}

}  // namespace dwellmix
