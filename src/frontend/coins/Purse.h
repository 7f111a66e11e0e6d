#pragma once

namespace kerbside {

/// Takes the price from the player's coins. With too few it takes nothing, and tells the player so
/// by a sound and the scene tween "NotEnoughCoins".
[[nodiscard]] bool TrySpendCoins(int price);

}  // namespace kerbside
