#pragma once

#include <chrono>
#include <cstdint>

namespace kerbside {

/// A moment as a wall calendar and clock show it.
struct DateTime {
    int year = 1970;
    int month = 1;  ///< From 1.
    int day = 1;    ///< From 1.
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfYear = 1;  ///< From 1.

    /// Both count from 1970-01-01 00:00:00 on the same wall clock.
    static DateTime FromSeconds(int64_t seconds);
    int64_t ToSeconds() const;
};

class Calendar {
public:
    static std::chrono::sys_time<std::chrono::milliseconds> Now();
    /// Whole seconds since 1970, universal time.
    static int64_t UnixSeconds();
    static DateTime Universal();
    static DateTime Local();
    /// A moment in whole seconds since 1970, universal time, on the local wall clock.
    static DateTime LocalAt(int64_t unixSeconds);
    /// Since 1970-01-01 00:00:00 on the local wall clock, to the millisecond.
    static double LocalSeconds();

    /// Sets the calendar, which from then on follows the application's clock.
    static void Set(std::chrono::sys_seconds moment);
};

}  // namespace kerbside
