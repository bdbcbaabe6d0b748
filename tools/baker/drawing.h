// Turns an SVG source into the recipe for a sprite.
#pragma once

#include <array>
#include <string>

#include "tools/baker/oven.h"

namespace dwellmix::baker {

struct SpritePlan {
    std::string name;
    /// The name with the ending of its format.
    std::string file;
    /// In design pixels, whatever the resolution.
    std::array<float, 2> size{};
    /// Left, top, right, bottom.
    std::array<float, 4> slice{};
    Recipe pixels;
};

/// Reads drawings whose root has a `width` and a `height` and, at will, `data-slice="left top right bottom"`,
/// `data-format="jpeg"` and `data-scale` (baked pixels to a design pixel). An `<image>` may link another drawing.
class DrawingReader {
public:
    /// Every drawing can use the definitions of this one.
    explicit DrawingReader(const Path& palette);

    /// The sprite named after the file.
    SpritePlan Plan(const Path& file) const;
    /// A sprite of SVG text that was put together from other sources. Links count from the folder of `origin`, which
    /// is also the file that errors name.
    SpritePlan Plan(const std::string& name, std::string_view svg, const Path& origin) const;
    /// A square sprite of what a drawing shows, without the shadows and glows that it casts, made `stretch` times as
    /// tall and then fitted and centred.
    SpritePlan PlanIcon(const std::string& name, const Path& file, int side, float stretch) const;

private:
    std::string definitions_;
};

}  // namespace dwellmix::baker
