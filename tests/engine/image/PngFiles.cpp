/*
 * Builds PNG files byte by byte. A header and a zlib stream, either stored as is or made of zeros,
 * are made first, and File wraps them in chunks behind the signature. Chunk adds the length and
 * checksum, so callers pass bare data.
 */
#include "engine/image/PngFiles.h"

#include <array>

namespace kerbside {
namespace {

// Puts the highest byte first, as PNG and zlib expect: 258 becomes 0, 0, 1, 2.
void Put32(std::string& out, uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(number >> shift);
}

uint32_t Crc(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

// Taking the remainder at every step keeps both sums below 65521, so they cannot overflow and each
// fits its 16 bits of the result.
uint32_t Adler(std::string_view bytes) {
    uint32_t low = 1, high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % 65521;
        high = (high + low) % 65521;
    }
    return high << 16 | low;
}

/// Writes the bits of a deflate stream from the lowest up, as the format has it.
class Bits {
public:
    void Put(uint32_t value, int count) {
        for (int i = 0; i < count; ++i) PutBit(value >> i & 1);
    }
    /// Huffman codes go most significant bit first.
    void PutCode(uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) PutBit(code >> i & 1);
    }
    std::string bytes;

private:
    // A new byte is begun whenever the count of used bits is a multiple of 8; the tenth bit, for
    // instance, lands in bit 1 of the second byte.
    void PutBit(bool bit) {
        if (used % 8 == 0) bytes += '\0';
        if (bit) bytes.back() = static_cast<char>(bytes.back() | 1 << used % 8);
        ++used;
    }
    std::size_t used = 0;
};

}  // namespace

std::string PngFiles::Header(uint32_t width, uint32_t height, int depth, int colourType,
                             bool interlaced) {
    std::string header;
    Put32(header, width);
    Put32(header, height);
    // The two zeros are the compression and filter methods, for which PNG defines no other value.
    for (const int field : {depth, colourType, 0, 0, interlaced ? 1 : 0}) {
        header += static_cast<char>(field);
    }
    return header;
}

std::string PngFiles::Chunk(std::string_view kind, std::string_view data) {
    std::string chunk;
    Put32(chunk, static_cast<uint32_t>(data.size()));
    chunk.append(kind).append(data);
    // The checksum covers the kind and the data but not the length, so the first four bytes are
    // skipped.
    Put32(chunk, Crc(chunk.substr(4)));
    return chunk;
}

std::string PngFiles::File(const std::string& header, const std::string& data) {
    return "\x89PNG\r\n\x1A\n" + Chunk("IHDR", header) + Chunk("IDAT", data) + Chunk("IEND", "");
}

std::string PngFiles::Stored(std::string_view rows) {
    std::string stream = "\x78\x01";
    // A stored block holds at most 65535 bytes, so 70000 become one block of 65535 and a last one
    // of 4465. The second condition makes empty input still yield one block, since a stream needs
    // a final one.
    for (std::size_t at = 0; at < rows.size() || at == 0; at += 65535) {
        const std::string_view block = rows.substr(at, 65535);
        stream += static_cast<char>(at + block.size() >= rows.size());
        // The length is followed by its complement, both low byte first, unlike the checksum at
        // the end.
        for (const uint32_t length : {uint32_t(block.size()), ~uint32_t(block.size())}) {
            stream += static_cast<char>(length & 0xFF);
            stream += static_cast<char>(length >> 8 & 0xFF);
        }
        stream.append(block);
    }
    Put32(stream, Adler(rows));
    return stream;
}

std::string PngFiles::Zeros(std::size_t bytes) {
    // One block of fixed codes: a literal zero, then copies of 258 bytes from one byte back.
    Bits bits;
    bits.Put(1, 1);
    bits.Put(1, 2);
    bits.PutCode(0x30, 8);
    // Copies are added only while a whole one fits, so the result can fall short: for 1000 bytes
    // there are three copies and 775 zeros. Each copy costs 13 bits.
    for (std::size_t made = 1; made + 258 <= bytes; made += 258) {
        bits.PutCode(0xC5, 8);
        bits.PutCode(0, 5);
    }
    // Seven zero bits are the fixed code that ends the block.
    bits.PutCode(0, 7);
    // The checksum is left at zero: nothing reads that far.
    return "\x78\x01" + bits.bytes + std::string(4, '\0');
}

}  // namespace kerbside
