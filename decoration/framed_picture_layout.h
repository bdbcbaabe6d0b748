// A picture of a room or a house in a wooden frame, which also rounds its corners.
#pragma once

#include "foundation/widgets/kit/pieces.h"

namespace dwellmix {

/// Answers the picture, for a controller to fill.
inline Image& FramedPicture(SceneObject& parent, const Placement& place) {
    SceneObject& root = parent.AddChild("Framed", place);
    Image& picture = kit::Icon(root, "Picture", {}, Placement::Fill(Insets::All(7)));
    picture.fit = Image::Fit::Stretch;
    kit::Plate(root, "Frame", "picture_frame", Placement::Fill());
    return picture;
}

}  // namespace dwellmix
