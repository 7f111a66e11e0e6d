#pragma once

#include <string>

#include <fmt/core.h>

namespace kerbside {

/// Minutes and seconds, as in "01:15".
inline std::string ClockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace kerbside
