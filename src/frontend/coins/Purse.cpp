/*
 * Checks the balance before subtracting, so a price equal to the balance is accepted and leaves 0.
 */
#include "frontend/coins/Purse.h"

#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/audio/Audio.h"
#include "engine/base/PerRun.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

bool TrySpendCoins(int price) {
    const auto player = Main::Sington()->GetUserData();
    if (player->money < price) {
        PerRun<Audio>().Play("Denied");
        // The notice is put back to hidden first, so that a repeated refusal shows it again.
        UITween::SetTweenHide("NotEnoughCoins");
        UITween::ShowTween("NotEnoughCoins");
        return false;
    }
    player->money -= price;
    return true;
}

}  // namespace kerbside
