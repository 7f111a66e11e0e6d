#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/image/Bitmap.h"

namespace kerbside {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Larger pictures are refused before any memory is set aside for them.
constexpr int maxImageSide = 8192;
constexpr int maxImagePixels = 8192 * 4096;

/// Reads only the header of a PNG or JPEG file. None if `DecodeImage` would refuse it for its
/// format or its size.
std::optional<PixelSize> MeasureImage(std::string_view bytes);

/// Decodes a PNG or JPEG file. None if it is damaged, of another format or too large, and as soon
/// as its compressed data goes on well past what its size needs.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

/// The bytes of a file; empty for an empty picture.
std::string EncodePng(const Bitmap& bitmap);
/// `quality` is 1 to 100. Alpha is dropped.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace kerbside
