#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Colour.h"

// Text handling that never depends on the locale.
namespace kerbside {

/// "True" or "False".
std::string ToText(bool flag);
std::string ToText(int number);
/// The shortest text that reads back as the same float.
std::string ToText(float number);
/// "#RRGGBB", followed by the alpha unless the colour is opaque.
std::string ToText(Colour colour);

// Blanks around the text are ignored; anything else that is left over makes it unreadable.
std::optional<bool> ParseBool(std::string_view text);  ///< In any letter case.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);    ///< Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);  ///< Finite numbers only.
std::optional<Colour> ParseColour(std::string_view text);  ///< "#RRGGBB" or "#RRGGBBAA".

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty parts, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace kerbside
