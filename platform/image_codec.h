// Converts between picture files and pixels.
#pragma once

#include <string>
#include <string_view>

#include "platform/picture.h"

namespace dwellmix {

class IImageCodec {
public:
    virtual ~IImageCodec() = default;

    /// Reads PNG or JPEG bytes. Anything else, damaged or absurdly large gives an empty bitmap.
    virtual Bitmap Decode(std::string_view bytes) const = 0;
    /// The bytes of a PNG file, made quickly rather than small; none for an empty bitmap.
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

namespace platform {
IImageCodec& ImageCodec();
}

}  // namespace dwellmix
