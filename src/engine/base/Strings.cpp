/*
 * Converts numbers, flags and colours to text and back, and does the basic cutting and joining of
 * strings. The numeric parsers pass through ParseNumber, which trims the text and drops a plus
 * sign, to ParseWhole, which accepts it only if all of it was read; ParseColour goes to ParseWhole
 * directly, in base 16. No state is kept between calls. Trim returns a view into its argument, so
 * the text behind it must outlive the result.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace kerbside {
namespace {

template <class T, class... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
    // Text such as "12px" fails because reading stops at the "p", and empty or overflowing text
    // fails through `error`. from_chars also reads "inf" and "nan", which is why the result is
    // tested for being finite.
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. "+5" becomes "5", while "+-5" keeps its plus and so fails
    // instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ParseWhole<T>(text);
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    // Only the 26 letters from `from` on are moved, so the bytes of other UTF-8 characters pass
    // unchanged.
    for (char& c : shifted) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::string ToText(bool flag) {
    return flag ? "True" : "False";
}
std::string ToText(int number) {
    return std::to_string(number);
}
std::string ToText(float number) {
    return fmt::format("{}", number);
}

std::string ToText(Colour colour) {
    std::string text = fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(colour.r), ToByte(colour.g),
                                   ToByte(colour.b), ToByte(colour.a));
    // The text has nine characters here, so its end is the alpha: "#FFB52EFF" is cut to "#FFB52E",
    // while "#0000FF80" stays whole.
    if (text.ends_with("FF")) text.resize(7);
    return text;
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<Colour> ParseColour(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const auto digits = ParseWhole<uint32_t>(text.substr(1), 16);
    if (!digits) return std::nullopt;
    if (text.size() == 7) return Colour::Hex(*digits);
    // For "#FFB52E80" the shift leaves FFB52E, and the low byte 128 gives an alpha of about 0.5.
    return Colour::Hex(*digits >> 8, static_cast<float>(*digits & 255) / 255);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}
std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. The search goes on behind each match, so inserted
    // text is not replaced again: "aa" with "a" replaced by "aa" gives "aaaa".
    while (!from.empty() && Contains(text, from)) {
        const size_t at = text.find(from);
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

}  // namespace kerbside
