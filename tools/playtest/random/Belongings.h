#pragma once

#include <map>
#include <string>

namespace kerbside::playtest {

/// Watches what the save says the player has: coins, unlocked things, upgrades and stars.
class Belongings {
public:
    /// Throws a Failure if the player is in debt, or has lost something since the last check.
    void Check();

    /// A list of entries such as "level3_nowStars 2".
    std::string Summary() const;

private:
    std::map<std::string, int> owned;
};

}  // namespace kerbside::playtest
