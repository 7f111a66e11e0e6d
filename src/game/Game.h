#pragma once

#include <string_view>

namespace kerbside {

/// The name of the game's folders on the player's machine.
inline constexpr std::string_view gameName = "kerbside";

/// Makes all of the game's components known to content.
void RegisterGame();

}  // namespace kerbside
