/*
 * Tells whether bytes form an undamaged TrueType or OpenType font before a parser is let loose on
 * them. It walks the table directory after the header, checks each table's bounds and checksum,
 * and finally looks for the tables that the text code relies on. The first failure ends it with
 * false.
 */
#include "engine/ui/text/FontFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kerbside {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t number = 0;
    for (int i = 0; i < count; ++i)
        number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

/// The sum of the table's bytes taken four at a time, the last four filled up with zeros.
std::uint32_t Checksum(std::string_view table) {
    // Unsigned, so it wraps at 32 bits, as the format's checksums do. A table of 5 bytes adds two
    // words, the second being its last byte and three zeros.
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < table.size(); at += 4) {
        std::array<char, 4> word{};
        std::copy_n(table.begin() + at, std::min<std::size_t>(4, table.size() - at), word.begin());
        sum += BigEndian(std::string_view(word.data(), word.size()), 0, 4);
    }
    return sum;
}

}  // namespace

bool IsWholeFontFile(std::string_view bytes) {
    constexpr std::size_t header = 12, record = 16;
    if (bytes.size() < header) return false;
    const std::string_view version = bytes.substr(0, 4);
    // The length is given because the literal holds zero bytes, and would otherwise end at the
    // first.
    if (version != std::string_view("\0\1\0\0", 4) && version != "true" && version != "OTTO") {
        return false;
    }
    const std::size_t count = BigEndian(bytes, 4, 2);
    if (bytes.size() < header + count * record) return false;

    std::vector<std::string_view> tags;
    for (std::size_t at = header; at < header + count * record; at += record) {
        const std::string_view tag = bytes.substr(at, 4);
        const std::size_t offset = BigEndian(bytes, at + 8, 4),
                          length = BigEndian(bytes, at + 12, 4);
        // The offset is tested first so that the subtraction cannot wrap, and subtracting avoids a
        // sum that might overflow.
        if (offset > bytes.size() || length > bytes.size() - offset) return false;
        std::uint32_t sum = Checksum(bytes.substr(offset, length));
        // The head table's own sum leaves out its adjustment, which sums the whole file.
        if (tag == "head") {
            // The adjustment takes up bytes 8 to 11, so a shorter table has none to read.
            if (length < 12) return false;
            sum -= BigEndian(bytes, offset + 8, 4);
        }
        if (sum != BigEndian(bytes, at + 4, 4)) return false;
        tags.push_back(tag);
    }
    const auto has = [&](std::string_view tag) {
        return std::ranges::find(tags, tag) != tags.end();
    };
    // An OTTO font keeps its outlines in one table, the others in `glyf` with `loca` as its index.
    const bool hasOutlines = version == "OTTO" ? has("CFF ") : has("loca") && has("glyf");
    return hasOutlines && std::ranges::all_of(std::array{"cmap", "head", "hhea", "hmtx", "maxp"},
                                              [&](const char* tag) { return has(tag); });
}

}  // namespace kerbside
