// The three looks of a tutorial: the overlay of a step, the story, and the card that explains a loop of play.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/instantiate.h"

namespace dwellmix {

class TutorialHand;

struct LoopPicture {
    /// An item's id, or else a picture of the interface.
    std::string item, art;
    std::string captionKey;
};

/// Each builds an object that is named by the last part of `name`. `guide` is a portrait, such as "guide_wave".
Template OverlayTemplate(const std::string& name, const std::string& guide);
Template StoryTemplate(const std::string& name, const std::vector<std::string>& guides);
/// Its one button destroys it.
Template LoopCardTemplate(const std::string& name, const std::string& titleKey,
                          const std::array<LoopPicture, 3>& pictures);

/// Hidden at first.
TutorialHand& BuildHand(SceneObject& parent, std::string name);

}  // namespace dwellmix
