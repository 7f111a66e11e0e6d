#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "playtest/Line.h"
#include "playtest/Session.h"

namespace kerbside::playtest {

/// The words that scripts are written in; docs/playtests.md explains them.
struct Language {
    using Test = std::function<bool()>;

    /// Each takes its arguments from the line.
    std::map<std::string, void (*)(Session&, Line&)> commands;
    std::map<std::string, Test (*)(Session&, Line&)> conditions;
    /// Each prints a section of `dump`.
    std::vector<void (*)()> dumps;

    static const Language& Get();

    void Execute(Session& session, Line line) const;
    Test ReadCondition(Session& session, Line& line) const;
    void Dump() const;
};

void AddSessionWords(Language& language);
void AddInputWords(Language& language);
void AddDrivingWords(Language& language);
void AddObjectWords(Language& language);
void AddPictureWords(Language& language);
void AddPreferenceWords(Language& language);
void AddRandomWords(Language& language);
void AddSightWords(Language& language);

}  // namespace kerbside::playtest
