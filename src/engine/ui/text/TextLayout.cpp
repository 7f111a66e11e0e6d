/*
 * Turns a text into coloured characters and then into lines that fit a width. The constructor
 * strips tags and control characters once; BreakLines then rebuilds lines and positions from the
 * stored characters, so it can run again with another width. A line is a range of indices into the
 * characters, and the blank or line feed at which it breaks lies in no range. WithoutMarkup takes
 * tags off by the same TakeTag, so both agree on what counts as markup.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Utf8.h"

namespace kerbside {
namespace {

std::optional<Colour> ParseMarkupColour(std::string_view text) {
    if (text == "white") return colours::white;
    if (text == "black") return colours::black;
    if (text == "red") return colours::red;
    if (text == "green") return colours::green;
    return ParseColour(text);
}

/// Takes a tag off the front of the text, if it starts with one, and applies it to `open`.
bool TakeTag(std::string_view& text, std::vector<Colour>& open) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";
    // A closing tag with no colour open is not taken and stays in the text as written.
    if (text.starts_with(closing) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    const size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto colour = ParseMarkupColour(text.substr(opening.size(), end - opening.size()));
    if (!colour) return false;
    open.push_back(*colour);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool markup) {
    std::vector<Colour> open;
    while (!text.empty()) {
        if (markup && TakeTag(text, open)) continue;
        char32_t code = utf8::TakeFirst(text);
        if (code == '\t') code = ' ';
        if (code < ' ' && code != '\n') continue;
        characters.push_back({code, open.empty() ? std::nullopt : std::optional(open.back())});
    }
}

bool TextLayout::BreakLines(Font& font, float maxWidth) {
    lines.clear();
    bool wordsWhole = true;
    Line line;
    std::optional<Line> upToBlank;  // The line as it would be if it broke at its latest blank.

    const auto finish = [&](const Line& finished, size_t next) {
        lines.push_back(finished);
        line = {next, next};
        upToBlank.reset();
    };

    while (line.end < characters.size()) {
        Character& character = characters[line.end];
        if (character.code == '\n') {
            finish(line, line.end + 1);
            continue;
        }
        const bool startsLine = line.end == line.first;
        character.x = line.width;
        if (!startsLine) character.x += font.Kerning(characters[line.end - 1].code, character.code);
        const float right = character.x + font.Advance(character.code);

        // This comes before the width test, so a blank that itself does not fit still offers a
        // break in front of it.
        if (character.code == ' ' && !startsLine) upToBlank = line;
        // The first character is taken however wide it is; otherwise the line would be finished
        // empty without end.
        if (right <= maxWidth || startsLine) {
            ++line.end;
            line.width = right;
        } else if (upToBlank) {
            // Going back to the blank lays the word after it out again from x 0. With a width of 5
            // and every character 1 wide without kerning, "abc def" overflows at "e": the line
            // ends at index 3, and the next starts at index 4.
            finish(*upToBlank, upToBlank->end + 1);
        } else {
            wordsWhole = false;
            finish(line, line.end);
        }
    }
    // The last line is added even when empty, so an empty text has one line, as does the end of a
    // text after a line feed.
    lines.push_back(line);
    return wordsWhole;
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

std::string WithoutMarkup(std::string_view text) {
    std::string plain;
    std::vector<Colour> open;
    while (!text.empty()) {
        if (!TakeTag(text, open)) plain += utf8::TakeFront(text, 1);
    }
    return plain;
}

}  // namespace kerbside
