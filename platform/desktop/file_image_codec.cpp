#include "platform/desktop/file_image_codec.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <limits>
#include <memory>

#include "platform/desktop/surface.h"

namespace dwellmix {
namespace {

constexpr std::uint32_t kLargestSide = 8192;
constexpr int kPixelBytes = 4;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t number = 0;
    for (std::size_t i = at; i < at + count && i < bytes.size(); ++i) number = number << 8 | std::uint8_t(bytes[i]);
    return number;
}

/// A few bytes can claim a picture of many gigabytes, so the size is read before the decoder is let loose.
bool IsModestPng(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") && BigEndian(bytes, 16, 4) <= kLargestSide &&
           BigEndian(bytes, 20, 4) <= kLargestSide;
}

/// libpng's own reader, which also turns palettes, greys and 16 bits into 8-bit RGBA.
Bitmap DecodePng(std::string_view bytes) {
    if (!IsModestPng(bytes)) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = BlankBitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) return {};
    return bitmap;
}

/// libjpeg gives up by a long jump, which may cross no destructor: hence a function of its own that owns nothing.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, Bitmap& bitmap) {
    std::jmp_buf escape;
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
    bitmap = BlankBitmap(int(jpeg.output_width), int(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = bitmap.rgba.data() + std::size_t{jpeg.output_scanline} * bitmap.width * kPixelBytes;
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return jpeg.err->num_warnings == 0;
}

/// Straight into the bitmap: a copy in between would double the time and memory that a backdrop takes.
Bitmap DecodeJpeg(std::string_view bytes) {
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{};
    jpeg.err = jpeg_std_error(&errors);
    Bitmap bitmap;
    if (!ReadJpeg(jpeg, bytes, bitmap)) bitmap = {};
    jpeg_destroy_decompress(&jpeg);
    return bitmap;
}

}  // namespace

Bitmap FileImageCodec::Decode(std::string_view bytes) const {
    return bytes.starts_with("\xFF\xD8") ? DecodeJpeg(bytes) : DecodePng(bytes);
}

std::string FileImageCodec::EncodePng(const Bitmap& bitmap) const {
    if (bitmap.Empty()) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = std::uint32_t(bitmap.width);
    image.height = std::uint32_t(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    // A screenshot is encoded between two frames: a fifth more bytes cost less than the quarter of a second that
    // the usual compression takes over a window's pixels.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the largest that it can come to: asking for its size first would compress the picture twice.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.rgba.data(), 0, nullptr)) return {};
    bytes.resize(size);
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace dwellmix
