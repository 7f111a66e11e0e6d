#include "engine/image/ImageCodec.h"

#include <climits>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace kerbside {
namespace {

constexpr int channels = 4;

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

void Append(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

/// Files hold their rows from the top.
Bitmap Flipped(Bitmap bitmap) {
    bitmap.Flip();
    return bitmap;
}

}  // namespace

std::optional<PixelSize> MeasureImage(std::string_view bytes) {
    // The decoder knows many more formats, which downloads have no business reaching.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return {};
    if (bytes.size() > INT_MAX) return {};

    int width = 0, height = 0;
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height,
                               nullptr)) {
        return {};
    }
    if (width > maxImageSide || height > maxImageSide || width * height > maxImagePixels) return {};
    return PixelSize{width, height};
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    if (!MeasureImage(bytes)) return {};

    int width = 0, height = 0, channelsInFile = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height,
                              &channelsInFile, channels),
        &stbi_image_free);
    if (!decoded) return {};

    Bitmap bitmap(width, height);
    const auto pixels = std::as_writable_bytes(bitmap.Pixels());
    std::memcpy(pixels.data(), decoded.get(), pixels.size());
    return Flipped(std::move(bitmap));
}

std::string EncodePng(const Bitmap& bitmap) {
    std::string file;
    if (bitmap.Empty()) return file;
    stbi_write_png_to_func(Append, &file, bitmap.Width(), bitmap.Height(), channels,
                           Flipped(bitmap).Pixels().data(), bitmap.Width() * channels);
    return file;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    std::string file;
    if (bitmap.Empty()) return file;
    stbi_write_jpg_to_func(Append, &file, bitmap.Width(), bitmap.Height(), channels,
                           Flipped(bitmap).Pixels().data(), quality);
    return file;
}

}  // namespace kerbside
