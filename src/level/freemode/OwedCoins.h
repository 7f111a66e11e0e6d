#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace kerbside {

class GDEUserDataData;

/// Coins that the player has seen but not yet been given. They are paid once: when their animation
/// is over, or else when the scene or the game ends.
class OwedCoins : public Component {
public:
    static Ref<OwedCoins> Promise(int coins);

    void Pay();

    void OnApplicationQuit() override { Credit(); }
    void OnDestroy() override { Credit(); }

private:
    void Credit();

    std::shared_ptr<GDEUserDataData> player;
    int coins = 0;
};

}  // namespace kerbside
