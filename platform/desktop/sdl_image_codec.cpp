/*
 * Turns PNG or JPEG bytes into RGBA bitmaps and bitmaps into PNG bytes. Decode picks the decoder
 * by the first two bytes, and both decoders check the claimed size before they make room for
 * pixels. Failure comes back as an empty bitmap or string, not as an exception or a half-filled
 * picture.
 */
#include "platform/desktop/sdl_image_codec.h"

#include <SDL_image.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <limits>
#include <memory>

#include "platform/desktop/surface.h"

namespace dwellmix {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

constexpr std::uint32_t kLargestSide = 8192;
constexpr int kPixelBytes = 4;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    // Input that ends early gives the number made of the bytes there are, so a cut header passes
    // the size check and is left for the decoder to refuse.
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i) number = number << 8 | std::uint8_t(bytes[i]);
    return number;
}

/// A few bytes can claim a picture of many gigabytes, so the size is read before the decoder is let loose.
bool IsModestPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && BigEndian(bytes, 16, 4) <= kLargestSide &&
           BigEndian(bytes, 20, 4) <= kLargestSide;
}

// Borrows the bitmap's pixels without copying, so the bitmap must outlive the result. DecodePng
// writes through it into its own bitmap, and EncodePng only reads.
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

Bitmap DecodePng(std::string_view bytes) {
    if (!IsModestPng(bytes) || bytes.size() > std::size_t{std::numeric_limits<int>::max()}) return {};
    const Stream stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_FreeRW);
    const OwnedSurface decoded(IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface);
    if (!decoded) return {};

    Bitmap bitmap = BlankBitmap(decoded->w, decoded->h);
    // Blending would mix translucent pixels into the blank bitmap; without it their colour and
    // alpha are copied as they are.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, Wrap(bitmap).get(), nullptr) != 0) return {};
    return bitmap;
}

/// libjpeg gives up by a long jump, which may cross no destructor: hence a function of its own that owns nothing.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, Bitmap& bitmap) {
    std::jmp_buf escape;
    // jpeg_create_decompress clears the struct except for err and client_data, so both can be set
    // first and an error during creation already finds its way back.
    jpeg.client_data = &escape;
    jpeg.err->error_exit = [](j_common_ptr self) { std::longjmp(*static_cast<std::jmp_buf*>(self->client_data), 1); };
    jpeg.err->output_message = [](j_common_ptr) {};
    if (setjmp(escape)) return false;

    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (std::max(jpeg.image_width, jpeg.image_height) > kLargestSide) return false;
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    // The output size is known only once decompression has started.
    bitmap = BlankBitmap(int(jpeg.output_width), int(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = bitmap.rgba.data() + std::size_t{jpeg.output_scanline} * bitmap.width * kPixelBytes;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    // libjpeg fills in for missing data with a mere warning, so a truncated picture is refused
    // here.
    return jpeg.err->num_warnings == 0;
}

/// Straight into the bitmap: SDL_image's copy in between would double the time and memory that a backdrop takes.
Bitmap DecodeJpeg(std::string_view bytes) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    Bitmap bitmap;
    if (!ReadJpeg(jpeg, bytes, bitmap)) bitmap = {};
    // Reached after failure too, since the jump lands inside ReadJpeg, which then returns
    // normally.
    jpeg_destroy_decompress(&jpeg);
    return bitmap;
}

}  // namespace

Bitmap SdlImageCodec::Decode(std::string_view bytes) const {
    return bytes.starts_with("\xFF\xD8") ? DecodeJpeg(bytes) : DecodePng(bytes);
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    if (bitmap.Empty()) return {};
    std::string bytes;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
    // function.
    return IMG_SavePNG_RW(Wrap(bitmap).get(), &stream, 0) == 0 ? bytes : std::string();
}

}  // namespace dwellmix
