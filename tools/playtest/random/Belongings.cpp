/*
 * Remembers the last amount of each saved value that must not shrink, and throws once the save
 * shows less or the coins are negative.
 */
#include "playtest/random/Belongings.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "playtest/Line.h"

namespace kerbside::playtest {
namespace {

bool OnlyGrows(std::string_view key) {
    return key.ends_with("_isunlcok") || key.ends_with("_nowLevel") || key.ends_with("_nowStars");
}

}  // namespace

void Belongings::Check() {
    if (const int coins = Preferences::GetInt("UserData_money"); coins < 0) {
        throw Failure(fmt::format("the player has {} coins", coins));
    }
    for (const auto& [key, value] : Preferences::List()) {
        // A new key starts at 0 and a known one keeps its amount, to be compared below.
        if (OnlyGrows(key)) owned.try_emplace(key);
    }
    // Goes through the remembered keys, so one that has vanished from the save is still asked for.
    for (auto& [key, amount] : owned) {
        const int now = Preferences::GetInt(key);
        if (now < amount) throw Failure(fmt::format("{} fell from {} to {}", key, amount, now));
        amount = now;
    }
}

std::string Belongings::Summary() const {
    std::vector<std::string> entries;
    for (const auto& [key, amount] : owned) entries.push_back(fmt::format("{} {}", key, amount));
    return Join(entries, ", ");
}

}  // namespace kerbside::playtest
