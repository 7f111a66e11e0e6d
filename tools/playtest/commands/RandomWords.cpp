/*
 * Lets a RandomPlayer loose on the session for as long as the script's number says, then prints
 * its summary.
 */
#include <fmt/core.h>

#include "playtest/Language.h"
#include "playtest/random/RandomPlayer.h"

namespace kerbside::playtest {
namespace {

void PlayAtRandom(Session& session, Line& line) {
    RandomPlayer player(session);
    player.Play(line.Number());
    fmt::print("{}", player.Summary());
}

}  // namespace

void AddRandomWords(Language& language) {
    language.commands["random"] = PlayAtRandom;
}

}  // namespace kerbside::playtest
