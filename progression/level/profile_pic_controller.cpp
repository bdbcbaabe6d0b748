/*
 * For a Facebook login, replaces the portrait's sprite with the stored picture, or asks the
 * account service for the picture when no file exists yet. Other logins keep the sprite they have.
 */
#include "progression/level/profile_pic_controller.h"

#include "foundation/store/stored_progress.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/log.h"
#include "platform/scene/widgets/image.h"
#include "progression/ports.h"

namespace dwellmix {

void ProfilePicController::OnStart() {
    if (StoredLoginType() != LoginType::Facebook) return;
    FileExists(platform::Files().DataPath(kFileName)) ? LoadProfilePicture()
                                                      : HomeAccount().GetFacebookProfilePicture();
}

void ProfilePicController::LoadProfilePicture() {
    // A failed read turns into empty bytes, so it ends in the same empty-bitmap branch as a file
    // that cannot be decoded.
    Bitmap pixels = platform::ImageCodec().Decode(ReadFile(platform::Files().DataPath(kFileName)).ValueOr({}));
    if (pixels.Empty()) return LogWarning("{} is not a picture, and is ignored", kFileName);
    Object().Get<Image>()->sprite = MakeSprite(kFileName, std::move(pixels));
}

}  // namespace dwellmix
