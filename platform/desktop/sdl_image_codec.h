// PNG and JPEG through SDL_image. Needs no display.
#pragma once

#include "platform/image_codec.h"

namespace dwellmix {

class SdlImageCodec final : public IImageCodec {
public:
    Bitmap Decode(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace dwellmix
