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

/// The system's PNG decoder makes room for a chunk's data as its length claims before it reads
/// any, so that a small damaged file can ask for gigabytes. Every chunk before the end must lie
/// within the file, as the decoder would find out after making room.
bool HasWholeChunks(std::string_view bytes) {
    constexpr size_t signature = 8, header = 8, checksum = 4;
    const auto at = [&](size_t index) { return size_t{static_cast<unsigned char>(bytes[index])}; };
    for (size_t position = signature; position + header <= bytes.size();) {
        if (bytes.substr(position + 4, 4) == "IEND") return true;
        const size_t length =
            at(position) << 24 | at(position + 1) << 16 | at(position + 2) << 8 | at(position + 3);
        position += header;
        if (length + checksum > bytes.size() - position) return false;
        position += length + checksum;
    }
    return true;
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
    if (bytes.starts_with("\xFF\xD8") && !HasSafeHuffmanTables(bytes)) return {};
    if (bytes.starts_with("\x89PNG") && !HasWholeChunks(bytes)) return {};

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
