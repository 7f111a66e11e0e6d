/*
 * Cuts a script line into words and values from the front. The unread part is kept trimmed after
 * every step, so its first character always tells what comes next and being empty means the end.
 */
#include "playtest/Line.h"

#include "engine/base/Strings.h"
#include "engine/base/Yaml.h"

namespace kerbside::playtest {

Line::Line(std::string_view text) {
    bool quoted = false;
    size_t end = 0;
    for (; end < text.size(); ++end) {
        if (text[end] == '"') quoted = !quoted;
        // A "#" inside a word or a quoted text, as in a#b, is kept.
        if (text[end] == '#' && !quoted && (end == 0 || text[end - 1] == ' ')) break;
    }
    rest = Trim(text.substr(0, end));
}

std::string Line::Take(size_t length) {
    std::string taken = rest.substr(0, length);
    // The length may be npos for the last word, so the size really taken is what counts.
    rest = Trim(rest.substr(taken.size()));
    return taken;
}

std::string Line::Word() {
    if (AtEnd()) throw Failure("the line ends too soon");
    if (!NextIsQuoted()) return Take(rest.find_first_of(" \t"));
    const size_t close = rest.find('"', 1);
    if (close == std::string::npos) throw Failure("a quote is not closed");
    // For "a b" in quotes the closing quote is at 4: five characters are taken and the middle
    // three returned.
    return Take(close + 1).substr(1, close - 1);
}

double Line::Number() {
    const std::string word = Word();
    if (const auto number = ParseDouble(word)) return *number;
    throw Failure("'" + word + "' is not a number");
}

Value Line::TakeValue() {
    // Quoting keeps "5" or "true" as text.
    if (NextIsQuoted()) return Word();
    if (rest.starts_with('[') || rest.starts_with('{')) {
        // Reaching to the last bracket on the line keeps nested lists whole.
        return yaml::Parse(Take(rest.find_last_of("]}") + 1), "value");
    }
    const std::string word = Word();
    if (const auto flag = ParseBool(word)) return *flag;
    if (const auto number = ParseDouble(word)) return *number;
    return word;
}

bool Line::NextIs(std::string_view keyword) const {
    return rest.substr(0, rest.find_first_of(" \t")) == keyword;
}

bool Line::Accept(std::string_view keyword) {
    if (!NextIs(keyword)) return false;
    Take(keyword.size());
    return true;
}

void Line::ExpectEnd() const {
    if (!AtEnd()) throw Failure("did not expect '" + rest + "'");
}

}  // namespace kerbside::playtest
