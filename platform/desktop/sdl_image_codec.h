// PNG through SDL_image, and JPEG through the libjpeg that comes with it. Needs no display.
#pragma once

#include "platform/image_codec.h"

namespace dwellmix {

class SdlImageCodec final : public IImageCodec {
public:
    Bitmap Decode(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace dwellmix
