#include "platform/desktop/sdl_image_codec.h"

#include <SDL_image.h>

#include <limits>
#include <memory>

namespace dwellmix {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

constexpr std::uint32_t kLargestSide = 8192;
constexpr int kPixelBytes = 4;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i) number = number << 8 | std::uint8_t(bytes[i]);
    return number;
}

// A few bytes can claim a picture of many gigabytes, so the size is read before the decoder is let loose.

bool IsModestPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && BigEndian(bytes, 16, 4) <= kLargestSide &&
           BigEndian(bytes, 20, 4) <= kLargestSide;
}

bool IsModestJpeg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return false;
    for (std::size_t at = 2; at < bytes.size(); at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at, 2);
        const bool startsFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        if (startsFrame)
            return BigEndian(bytes, at + 5, 2) <= kLargestSide && BigEndian(bytes, at + 7, 2) <= kLargestSide;
    }
    return false;
}

OwnedSurface Wrap(const Bitmap& bitmap) {
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                           kPixelBytes * 8, bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
}

}  // namespace

Bitmap SdlImageCodec::Decode(std::string_view bytes) const {
    const bool png = IsModestPng(bytes);
    if ((!png && !IsModestJpeg(bytes)) || bytes.size() > std::size_t{std::numeric_limits<int>::max()}) return {};
    const Stream stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_FreeRW);
    const OwnedSurface decoded(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (!decoded) return {};

    Bitmap bitmap{decoded->w, decoded->h,
                  std::vector<std::uint8_t>(std::size_t{kPixelBytes} * decoded->w * decoded->h)};
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, Wrap(bitmap).get(), nullptr) != 0) return {};
    return bitmap;
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    if (bitmap.Empty()) return {};
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    return IMG_SavePNG_RW(Wrap(bitmap).get(), &stream, 0) == 0 ? bytes : std::string();
}

}  // namespace dwellmix
