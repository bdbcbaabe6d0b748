// Shows the player's Facebook picture, from the file that the login keeps of it.
#pragma once

#include "platform/scene/scene_object.h"

namespace dwellmix {

/// Goes on an object with an `Image`.
class ProfilePicController : public Component {
public:
    /// In the data folder.
    static constexpr char kFileName[] = "profile_pic.png";

    void OnStart() override;
    /// A file that is missing or is no picture changes nothing.
    void LoadProfilePicture();
};

}  // namespace dwellmix
