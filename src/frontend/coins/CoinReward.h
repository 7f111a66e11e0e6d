#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Lets an authored action give the player coins.
class CoinReward : public Component {
public:
    int coins = 0;

    static void Describe(TypeInfo<CoinReward>& type);

    static void Pay(int amount);
    void Grant() { Pay(coins); }
};

}  // namespace kerbside
