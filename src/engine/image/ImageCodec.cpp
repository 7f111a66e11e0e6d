#include "engine/image/ImageCodec.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "engine/image/DecoderRoom.h"
#include "engine/image/PngLayout.h"

namespace kerbside {
namespace {

constexpr int channels = 4;
constexpr std::string_view jpegSignature = "\xFF\xD8";

const stbi_uc* Data(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

void Append(void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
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
    if (!IsWithinImageLimits(width, height)) return {};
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
    const auto layout = ReadPngLayout(bytes);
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
    // Anything but PNG and JPEG is refused: a download has no business being of another format.
    if (bytes.starts_with(jpegSignature)) return MeasureJpeg(bytes);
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
