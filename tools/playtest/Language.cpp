/*
 * Runs script lines by looking up their first word in a table of functions, which read their own
 * arguments from the same line. The tables are filled once, on the first call of Get, and are
 * constant afterwards.
 */
#include "playtest/Language.h"

namespace kerbside::playtest {

const Language& Language::Get() {
    static const Language language = [] {
        Language words;
        AddSessionWords(words);
        AddInputWords(words);
        AddDrivingWords(words);
        AddObjectWords(words);
        AddPictureWords(words);
        AddPreferenceWords(words);
        AddRandomWords(words);
        AddSightWords(words);
        return words;
    }();
    return language;
}

void Language::Execute(Session& session, Line line) const {
    if (line.AtEnd()) return;
    const std::string word = line.Word();
    if (!commands.contains(word)) throw Failure("unknown command '" + word + "'");
    commands.at(word)(session, line);
    // Only the command knows how many words it takes, so leftovers are found after it has acted.
    line.ExpectEnd();
    session.ThrowIfFaulted();
}

Language::Test Language::ReadCondition(Session& session, Line& line) const {
    const std::string word = line.Word();
    // The call recurses, so "not not" cancels out.
    if (word == "not") return std::not_fn(ReadCondition(session, line));
    if (!conditions.contains(word)) throw Failure("unknown condition '" + word + "'");
    return conditions.at(word)(session, line);
}

void Language::Dump() const {
    for (const auto dump : dumps) dump();
}

}  // namespace kerbside::playtest
