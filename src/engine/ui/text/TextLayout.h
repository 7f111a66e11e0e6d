#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Colour.h"

namespace kerbside {

class Font;

/// A text broken into lines. Lengths are in ems.
class TextLayout {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    struct Character {
        char32_t code = 0;
        std::optional<Colour> colour;  ///< From the markup.
        float x = 0;                   ///< From the start of its line.
    };

    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
    };

    TextLayout() = default;
    /// With `markup`, "<color=#RRGGBB>" or "<color=red>" colours what follows, until "</color>".
    TextLayout(std::string_view text, bool markup);

    /// Breaks at line feeds, and at blanks to stay within `maxWidth`. Returns false when a word
    /// was too long for a line and had to be split.
    bool BreakLines(Font& font, float maxWidth);

    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Line>& Lines() const { return lines; }

    /// Of the widest line.
    float Width() const;

private:
    std::vector<Character> characters;
    std::vector<Line> lines;
};

/// The text as it reads on the screen, without its colour markup.
std::string WithoutMarkup(std::string_view text);

}  // namespace kerbside
