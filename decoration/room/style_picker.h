// The tray in which the player picks among a furniture's styles. It only shows; its slot decides.
#pragma once

#include <array>

#include "decoration/room_pictures.h"
#include "platform/scene/widgets/image.h"

namespace dwellmix {

struct FurnitureData;

/// Its object covers the screen, so that nothing behind the tray can be tapped.
class StylePicker : public Component {
public:
    /// The states of its animator.
    static constexpr char kOn[] = "PanelSelectItem";
    static constexpr char kOff[] = "PanelSelectItemOff";

    struct Card {
        Ref<Image> imgSelectIcon;
        Ref<SceneObject> goSelectHL;
        Ref<SceneObject> goLock;
    };
    std::array<Card, kStyleCount> cards;
    Ref<SceneObject> tray;

    void Open(const IBundle& room, const FurnitureData& furniture);
    /// A status that is no style of the tray clears the highlight.
    void Highlight(int status) const;
    /// From now on its buttons do nothing. The slot hides the object once the tray has left.
    void SlideOut();
    bool IsOpen() const { return Object().IsActive() && !tray->ignoresPointer; }
};

}  // namespace dwellmix
