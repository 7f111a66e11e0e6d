#pragma once

#include "core/data/Saved.h"

namespace kerbside {

enum class GDEUnlockTypeDataKeys { None = 0, Coin = 1, WatchAd = 3, CoinAndWatchAd = 5 };

/// A way of getting something. It allows each kind whose name its key contains.
class GDEUnlockTypeData : public IGDEData {
public:
    static constexpr const char* schema = "UnlockType";
    using IGDEData::IGDEData;

    Saved<std::string> TypeName{this, "TypeName"};
};

}  // namespace kerbside
