/*
 * Feeds single script lines to the playtest language and checks that each one passes or throws as
 * the table says.
 */
#include <gtest/gtest.h>

#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

// A script that cannot fail would be worse than none.
TEST(Playtest, LinesHoldOrFailAsWritten) {
    // Order matters, as the expectations rely on prefs set by the first two lines. Numbers compare
    // by value, so 5 satisfies >= 5.0 but not > 5. A # inside quotes belongs to the text, while
    // outside it starts a comment.
    const std::pair<const char*, bool> script[] = {
        {"pref \"two words\" 5  # a comment", true},
        {"pref label \"# 5\"", true},
        {"expect pref \"two words\" 5", true},
        {"expect pref \"two words\" >= 5.0", true},
        {"expect pref \"two words\" > 5", false},
        {"expect pref label \"# 5\"", true},
        {"expect not pref label", false},
        {"until pref absent within 1", false},
        {"expect log \"never said\"", false},
        {"expect field Main.isfirstgame true", false},
        {"expect not field Main.misspelt true", false},
        {"call Main.SetNextLevelUnlock", false},
        {"wait 1 2", false},
        {"dance", false},
        {"start NoSuchScene", false},
    };
    // Shared by all the lines.
    Session session;
    for (const auto& [line, holds] : script) {
        if (holds) {
            EXPECT_NO_THROW(Language::Get().Execute(session, Line(line))) << line;
        } else {
            EXPECT_ANY_THROW(Language::Get().Execute(session, Line(line))) << line;
        }
    }
}

}  // namespace
}  // namespace kerbside::playtest
