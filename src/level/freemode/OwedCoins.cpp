/*
 * Keeps promised coins on an object of their own, apart from the panel that shows them, until they
 * are credited.
 */
#include "level/freemode/OwedCoins.h"

#include "core/data/Main.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

Ref<OwedCoins> OwedCoins::Promise(int coins) {
    const Ref<OwedCoins> owed = CreateObject("OwedCoins")->AddComponent<OwedCoins>();
    owed->player = Main::Sington()->GetUserData();
    owed->coins = coins;
    return owed;
}

void OwedCoins::Pay() {
    Credit();
    Destroy(GetObject());
}

void OwedCoins::Credit() {
    // Zeroing the amount means that the OnDestroy which follows Pay adds nothing more.
    if (coins != 0) player->money += std::exchange(coins, 0);
}

}  // namespace kerbside
