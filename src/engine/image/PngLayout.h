#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/image/ImageCodec.h"

namespace kerbside {

constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

/// What a PNG file's header and chunks say about it, found without inflating anything.
struct PngLayout {
    PixelSize size;
    std::size_t inflatedBytes = 0;  ///< Exactly what its rows take, each with its filter byte.
    std::size_t dataBytes = 0;      ///< Of all its image data chunks together.
};

/// None unless the file starts as a PNG file does, the header is one that the format allows, the
/// size is within the limits, every chunk before the end lies within the file, and the image data
/// is long enough to inflate to the rows. So no decoder makes room for what a damaged length or
/// size only claims.
std::optional<PngLayout> ReadPngLayout(std::string_view bytes);

/// Whether a picture of this size may be decoded at all.
bool IsWithinImageLimits(std::size_t width, std::size_t height);

}  // namespace kerbside
