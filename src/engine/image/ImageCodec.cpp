#include "engine/image/ImageCodec.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/image/DecoderRoom.h"

namespace kerbside {
namespace {

constexpr int channels = 4;
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view jpegSignature = "\xFF\xD8";

/// Deflate can shrink data at most this much: two one-bit codes for a run of 258 bytes.
constexpr size_t maxDeflateRatio = 1032;

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

size_t BigEndian32(std::string_view bytes, size_t at) {
    size_t number = 0;
    for (size_t i = at; i < at + 4; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[i]);
    return number;
}

void Append(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
}

bool IsWithinLimits(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= maxImageSide && height <= maxImageSide &&
           width * height <= maxImagePixels;
}

/// What a PNG file's header and chunks say about it, found without inflating anything.
struct PngLayout {
    PixelSize size;
    std::size_t inflatedBytes = 0;  ///< Exactly what its rows take, each with its filter byte.
    std::size_t dataBytes = 0;      ///< Of all its image data chunks together.
};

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

/// Every chunk before the end must lie within the file, so that no decoder makes room for data
/// that a damaged length only claims.
std::optional<PngLayout> ReadPngLayout(std::string_view bytes) {
    constexpr std::size_t header = 8, checksum = 4, headerData = 13;
    std::size_t position = pngSignature.size();
    if (bytes.size() < position + header + headerData || bytes.substr(position + 4, 4) != "IHDR" ||
        BigEndian32(bytes, position) != headerData) {
        return {};
    }
    const std::string_view fields = bytes.substr(position + header, headerData);
    const std::size_t width = BigEndian32(fields, 0), height = BigEndian32(fields, 4);
    const int depth = static_cast<unsigned char>(fields[8]);
    const int colourType = static_cast<unsigned char>(fields[9]);
    const std::size_t samples = SamplesPerPixel(colourType, depth);
    if (samples == 0 || fields[10] != 0 || fields[11] != 0 || static_cast<unsigned>(fields[12]) > 1)
        return {};
    if (!IsWithinLimits(width, height)) return {};

    PngLayout layout{.size = {static_cast<int>(width), static_cast<int>(height)}};
    layout.inflatedBytes = fields[12] ? InterlacedBytes(width, height, samples * depth)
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

/// The system's JPEG decoder trusts the code counts of a Huffman table, and more than 256 codes in
/// one would be written past the end of its table. Goes over the file's segments the way the
/// decoder reads them, and over the compressed data between them, in which a table can follow.
bool HasSafeHuffmanTables(std::string_view bytes) {
    const auto at = [&](size_t index) {
        return index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0;
    };
    for (size_t position = 2; position + 1 < bytes.size();) {
        const unsigned char marker = at(position + 1);
        if (at(position) != 0xFF || marker == 0xFF) {
            ++position;
            continue;
        }
        position += 2;
        // A byte stuffed into compressed data, and the markers that have no segment.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) continue;
        const size_t length = at(position) << 8 | at(position + 1);
        if (marker == 0xC4) {
            // Like the decoder, read tables for as long as the segment's length says.
            size_t table = position + 2;
            for (long left = static_cast<long>(length) - 2; left > 0;) {
                size_t codes = 0;
                for (size_t bits = 1; bits <= 16; ++bits) codes += at(table + bits);
                if (codes > 256) return false;
                table += 17 + codes;
                left -= static_cast<long>(17 + codes);
            }
        }
        position += length;
    }
    return true;
}

std::optional<PixelSize> MeasureJpeg(std::string_view bytes) {
    if (!HasSafeHuffmanTables(bytes)) return {};
    // The decoder sets aside its own state, and nothing more, to read the header.
    const DecoderRoom room(1 << 16);
    int width = 0, height = 0;
    if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height,
                               nullptr)) {
        return {};
    }
    if (!IsWithinLimits(width, height)) return {};
    // Even a progressive file spends at least one bit on each block of 8x8 pixels, so a smaller
    // one claims a size it lacks and would only be made up by the decoder.
    const std::size_t blocks = ((width + 7) / 8) * std::size_t((height + 7) / 8);
    if (bytes.size() < blocks / 8) return {};
    return PixelSize{width, height};
}

/// Files hold their rows from the top.
Bitmap Flipped(Bitmap bitmap) {
    bitmap.Flip();
    return bitmap;
}

/// The most that one allocation may take while a picture is decoded. It holds the whole picture
/// in 16 bits a channel, and twice the data that its file holds, since buffers grow by doubling.
std::size_t RoomToDecode(std::string_view bytes, PixelSize size) {
    constexpr std::size_t spare = 1 << 16;
    // The JPEG decoder pads each side to whole blocks of up to 16 pixels.
    const std::size_t pixels = (size.width + 16) * std::size_t(size.height + 16);
    const auto layout = bytes.starts_with(pngSignature) ? ReadPngLayout(bytes) : std::nullopt;
    const std::size_t data = layout ? std::max(layout->inflatedBytes, layout->dataBytes) : 0;
    return std::max(pixels * channels * 2, data * 2) + spare;
}

std::optional<Bitmap> Decode(std::string_view bytes, PixelSize size) {
    int width = 0, height = 0, channelsInFile = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &width, &height,
                              &channelsInFile, channels),
        &stbi_image_free);
    if (!decoded || PixelSize{width, height} != size) return {};

    Bitmap bitmap(width, height);
    const auto pixels = std::as_writable_bytes(bitmap.Pixels());
    std::memcpy(pixels.data(), decoded.get(), pixels.size());
    return Flipped(std::move(bitmap));
}

}  // namespace

std::optional<PixelSize> MeasureImage(std::string_view bytes) {
    if (bytes.size() > INT_MAX) return {};
    // The JPEG decoder knows many more formats, which downloads have no business reaching.
    if (bytes.starts_with(jpegSignature)) return MeasureJpeg(bytes);
    if (!bytes.starts_with(pngSignature)) return {};
    const auto layout = ReadPngLayout(bytes);
    return layout ? std::optional(layout->size) : std::nullopt;
}

std::optional<Bitmap> DecodeImage(std::string_view bytes) {
    const auto size = MeasureImage(bytes);
    if (!size) return {};
    const DecoderRoom room(RoomToDecode(bytes, *size));
    return Decode(bytes, *size);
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
