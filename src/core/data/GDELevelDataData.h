#pragma once

#include "core/data/Saved.h"

namespace kerbside {

/// A story level.
class GDELevelDataData : public IGDEData {
public:
    static constexpr const char* schema = "LevelData";
    using IGDEData::IGDEData;

    Saved<bool> isunlcok{this, "isunlcok"};
    Saved<int> nowStars{this, "nowStars",
                        plausible::Between<0, 3>};  ///< The best result, from 0 to 3.
    Saved<int> money{this, "money",
                     plausible::Between<0, 1'000'000>};  ///< Paid for each star above that.
    Saved<float> Time{this, "Time"};                     ///< The limit in seconds.
    Saved<float> g3st{this, "g3st"};  ///< Seconds that must be left for three stars.
    Saved<float> g2st{this, "g2st"};
    Saved<float> g1st{this, "g1st"};

    // Designers' notes, which the game does not read.
    Saved<int> unlockMoney{this, "unlockMoney"};
    Saved<int> thief{this, "thief"};
    Saved<int> hp{this, "hp"};
    Saved<float> best{this, "best"};
    Saved<std::string> showName{this, "showName"};
    Saved<std::string> belongscene{this, "belongscene"};
};

}  // namespace kerbside
