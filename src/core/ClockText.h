#pragma once

#include <string>

#include <fmt/core.h>

namespace kerbside {

/// Minutes and seconds, as in "01:15".
inline std::string ClockText(int seconds) {
    // The HUD shows a clock on every frame, so the usual case is put together by hand.
    if (seconds >= 0 && seconds < 100 * 60) {
        const int minutes = seconds / 60;
        const int rest = seconds % 60;
        return {static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10), ':',
                static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
    }
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace kerbside
