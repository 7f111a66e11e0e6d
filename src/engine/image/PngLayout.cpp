#include "engine/image/PngLayout.h"

#include <algorithm>
#include <array>

#include "engine/image/ImageCodec.h"

namespace kerbside {
namespace {

/// Deflate can shrink data at most this much: two one-bit codes for a run of 258 bytes.
constexpr std::size_t maxDeflateRatio = 1032;

std::size_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::size_t number = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

/// The bytes of the filtered rows of a picture of this size, with this many bits to a pixel.
std::size_t RowBytes(std::size_t width, std::size_t height, std::size_t bitsPerPixel) {
    return width == 0 ? 0 : height * (1 + (width * bitsPerPixel + 7) / 8);
}

/// The seven passes of an interlaced picture, each a grid of every step-th pixel from a start.
std::size_t InterlacedBytes(std::size_t width, std::size_t height, std::size_t bitsPerPixel) {
    struct Pass {
        std::size_t x, y, stepX, stepY;
    };
    constexpr std::array<Pass, 7> passes{{{0, 0, 8, 8},
                                          {4, 0, 8, 8},
                                          {0, 4, 4, 8},
                                          {2, 0, 4, 4},
                                          {0, 2, 2, 4},
                                          {1, 0, 2, 2},
                                          {0, 1, 1, 2}}};
    std::size_t total = 0;
    for (const Pass& pass : passes) {
        const auto across = [](std::size_t length, std::size_t start, std::size_t step) {
            return length > start ? (length - start + step - 1) / step : 0;
        };
        total += RowBytes(across(width, pass.x, pass.stepX), across(height, pass.y, pass.stepY),
                          bitsPerPixel);
    }
    return total;
}

/// The samples of a pixel of this colour type, when the format allows it this depth; else 0.
std::size_t SamplesPerPixel(int colourType, int depth) {
    const auto depthIsOneOf = [depth](std::initializer_list<int> depths) {
        return std::ranges::find(depths, depth) != depths.end();
    };
    switch (colourType) {
        case 0: return depthIsOneOf({1, 2, 4, 8, 16}) ? 1 : 0;
        case 2: return depthIsOneOf({8, 16}) ? 3 : 0;
        case 3: return depthIsOneOf({1, 2, 4, 8}) ? 1 : 0;
        case 4: return depthIsOneOf({8, 16}) ? 2 : 0;
        case 6: return depthIsOneOf({8, 16}) ? 4 : 0;
        default: return 0;
    }
}

}  // namespace

std::optional<PngLayout> ReadPngLayout(std::string_view bytes) {
    constexpr std::size_t header = 8, checksum = 4, headerData = 13;
    std::size_t position = pngSignature.size();
    if (!bytes.starts_with(pngSignature) || bytes.size() < position + header + headerData ||
        bytes.substr(position + 4, 4) != "IHDR" || BigEndian32(bytes, position) != headerData) {
        return {};
    }
    const std::string_view fields = bytes.substr(position + header, headerData);
    const std::size_t width = BigEndian32(fields, 0), height = BigEndian32(fields, 4);
    const int depth = static_cast<unsigned char>(fields[8]);
    const int colourType = static_cast<unsigned char>(fields[9]);
    const std::size_t samples = SamplesPerPixel(colourType, depth);
    if (samples == 0 || fields[10] != 0 || fields[11] != 0 || static_cast<unsigned>(fields[12]) > 1)
        return {};
    if (!IsWithinImageLimits(width, height)) return {};

    PngLayout layout{.size = {static_cast<int>(width), static_cast<int>(height)}};
    const bool isInterlaced = fields[12] == 1;
    layout.inflatedBytes = isInterlaced ? InterlacedBytes(width, height, samples * depth)
                                        : RowBytes(width, height, samples * depth);
    while (position + header <= bytes.size()) {
        const std::string_view kind = bytes.substr(position + 4, 4);
        if (kind == "IEND") break;
        const std::size_t length = BigEndian32(bytes, position);
        position += header;
        if (length + checksum > bytes.size() - position) return {};
        if (kind == "IDAT") layout.dataBytes += length;
        position += length + checksum;
    }
    // A file too short to hold its rows however well they were packed claims a size it lacks.
    if (layout.inflatedBytes / maxDeflateRatio > layout.dataBytes + 1) return {};
    return layout;
}

bool IsWithinImageLimits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= maxImageSide && height <= maxImageSide &&
           width * height <= maxImagePixels;
}

}  // namespace kerbside
