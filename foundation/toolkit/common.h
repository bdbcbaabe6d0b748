// A counting number, a short number format, a fly-and-hide tween and a colour lookup.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/geometry.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace dwellmix {

class SceneObject;
class Text;

namespace Common {

/// Counts the text from one whole number to another in `timePlay` seconds.
Routine CurrencyChange(Ref<Text> textToDisplay, int orgNum, int desNum, float timePlay);
/// "999", "1.5K", "2M".
std::string GetFriendlyShortNumber(double x);
/// Throbs, flies to a point of the world, then runs `callback` and hides.
void MoveToPosition(SceneObject& object, Vec2 target, std::function<void()> callback);
/// Transparent black when the entry is missing or no HTML colour.
Colour GetColerByIndex(int index, std::span<const std::string> colours);

}  // namespace Common
}  // namespace dwellmix
