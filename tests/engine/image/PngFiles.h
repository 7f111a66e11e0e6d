#pragma once

#include <cstdint>
#include <string>

namespace kerbside {

/// Hand-made PNG files, for what no encoder writes: interlaced rows, and image data that inflates
/// far beyond what the header needs. Their checksums are right.
struct PngFiles {
    /// The header's fields as they stand in the file.
    static std::string Header(uint32_t width, uint32_t height, int depth, int colourType,
                              bool interlaced);
    static std::string Chunk(std::string_view kind, std::string_view data);
    /// A whole file: the signature, this header, one image data chunk and the end.
    static std::string File(const std::string& header, const std::string& data);

    /// A zlib stream that holds `rows` as they are.
    static std::string Stored(std::string_view rows);
    /// A zlib stream of about `bytes` zeros, in a hundred and fiftieth of that.
    static std::string Zeros(std::size_t bytes);
};

}  // namespace kerbside
