#pragma once

namespace kerbside {

/// The font that every text is set in.
inline constexpr const char* typefaceName = "Main";

}  // namespace kerbside
