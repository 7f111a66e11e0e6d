#pragma once

#include <string_view>

namespace kerbside {

/// Whether the bytes hold a whole font file: its table of tables lies within them, as does each
/// table, each with the checksum that the table of tables gives it, and the tables that drawing
/// glyphs needs are there. The glyph reader trusts every offset in a font, so a file cut short or
/// of other bytes would send it far outside.
bool IsWholeFontFile(std::string_view bytes);

}  // namespace kerbside
