/*
 * Stores preferences from a script, and tests and lists them. The script does not state a type: it
 * follows from how the value is written.
 */
#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "playtest/Comparison.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

void Store(Session&, Line& line) {
    const std::string key = line.Word();
    // This looks at the word still to come, so it must be asked before Word takes it.
    const bool isText = line.NextIsQuoted();
    const std::string value = line.Word();
    // The first reading that fits sets the type: 7 is stored as an int, 0.5 as a float, and "7" in
    // quotes as a string. Truth values become the ints 1 and 0.
    if (const auto flag = ParseBool(value); flag && !isText) {
        Preferences::SetInt(key, *flag);
    } else if (const auto whole = ParseInt(value); whole && !isText) {
        Preferences::SetInt(key, *whole);
    } else if (const auto real = ParseFloat(value); real && !isText) {
        Preferences::SetFloat(key, *real);
    } else {
        Preferences::SetString(key, value);
    }
    Preferences::Commit();
}

Language::Test IsStored(Session&, Line& line) {
    const std::string key = line.Word();
    // With nothing to compare, the key only has to exist. `within` is left on the line for
    // `until`, which reads it after the condition.
    if (line.AtEnd() || line.NextIs("within")) return [=] { return Preferences::Has(key); };
    return [=, comparison = Comparison(line)] {
        return std::ranges::any_of(Preferences::List(), [&](const auto& entry) {
            return entry.first == key && comparison.Holds(entry.second);
        });
    };
}

}  // namespace

void AddPreferenceWords(Language& language) {
    language.commands["pref"] = Store;
    language.conditions["pref"] = IsStored;
    language.dumps.push_back([] {
        for (const auto& [key, value] : Preferences::List())
            fmt::print("pref {} = {}\n", key, value);
    });
}

}  // namespace kerbside::playtest
