#pragma once

namespace kerbside {

/// Which of the player's two volumes a sound follows.
enum class AudioBus { Effects, Music };

}  // namespace kerbside
