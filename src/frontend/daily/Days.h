#pragma once

#include "engine/base/Calendar.h"

// Days are local days of the year, from 1.

namespace kerbside {

inline int DaysAgo(int days) {
    constexpr int64_t secondsADay = 24 * 60 * 60;
    return DateTime::FromSeconds(Calendar::Local().ToSeconds() - days * secondsADay).dayOfYear;
}

inline int Today() {
    return DaysAgo(0);
}

inline int Yesterday() {
    return DaysAgo(1);
}

}  // namespace kerbside
