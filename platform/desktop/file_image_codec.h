// PNG through libpng and JPEG through libjpeg, which the drawing has loaded already. Needs no display.
#pragma once

#include "platform/image_codec.h"

namespace dwellmix {

class FileImageCodec final : public IImageCodec {
public:
    Bitmap Decode(std::string_view bytes) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

}  // namespace dwellmix
