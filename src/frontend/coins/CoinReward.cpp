/*
 * Adds coins to the same balance that TrySpendCoins draws on; Grant passes the authored amount and
 * code can pass its own.
 */
#include "frontend/coins/CoinReward.h"

#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CoinReward::Describe(TypeInfo<CoinReward>& type) {
    type.Field("coins", &CoinReward::coins)
        .Method("Pay", &CoinReward::Pay)
        .Method("Grant", &CoinReward::Grant);
}

void CoinReward::Pay(int amount) {
    Main::Sington()->GetUserData()->money += amount;
}

}  // namespace kerbside
