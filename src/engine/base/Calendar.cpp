/*
 * Tells the time from the system clock or, once a run has fixed its calendar, from a stored start
 * plus the time since launch. Now() makes that choice and the other readings of the current time
 * build on it. A fixed calendar has no time zone, so its local and universal readings agree.
 */
#include "engine/base/Calendar.h"

#include <cmath>
#include <ctime>
#include <optional>

#include "engine/base/Launch.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"

namespace kerbside {
namespace chrono = std::chrono;

namespace {

struct VirtualCalendar {
    std::optional<chrono::sys_time<chrono::milliseconds>> atLaunch =
        Launch::Current().calendarStart;

    // The local wall clock at the last second asked about. The fuel's refill reads it every
    // frame, and looking it up means looking at the time zone.
    struct WallClock {
        int64_t unixSeconds = 0;
        // Part of the key, as Set() can switch to universal time within one and the same second.
        bool isVirtual = false;
        int64_t localSeconds = 0;
    };
    std::optional<WallClock> lastWallClock;
};

chrono::milliseconds SinceLaunch() {
    // Rounded, so that 2.9999999 seconds give 3000 milliseconds, not 2999.
    return chrono::round<chrono::milliseconds>(chrono::duration<double>(Time::Real()));
}

DateTime FromFields(const std::tm& t) {
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,    t.tm_hour,
            t.tm_min,         t.tm_sec,     t.tm_yday + 1};
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm fields{};
    return gmtime_r(&time, &fields) ? FromFields(fields) : DateTime{};
}

int64_t DateTime::ToSeconds() const {
    // timegm applies no time zone and carries what is out of range: month 13 becomes January of
    // the next year. dayOfYear plays no part.
    std::tm fields{.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900};
    return timegm(&fields);
}

chrono::sys_time<chrono::milliseconds> Calendar::Now() {
    if (const auto& atLaunch = PerRun<VirtualCalendar>().atLaunch) return *atLaunch + SinceLaunch();
    return chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
}

int64_t Calendar::UnixSeconds() {
    return chrono::floor<chrono::seconds>(Now()).time_since_epoch().count();
}

DateTime Calendar::Universal() {
    return DateTime::FromSeconds(UnixSeconds());
}

DateTime Calendar::Local() {
    return LocalAt(UnixSeconds());
}

DateTime Calendar::LocalAt(int64_t unixSeconds) {
    if (PerRun<VirtualCalendar>().atLaunch) return DateTime::FromSeconds(unixSeconds);
    const std::time_t time = unixSeconds;
    std::tm fields{};
    return localtime_r(&time, &fields) ? FromFields(fields) : DateTime::FromSeconds(unixSeconds);
}

double Calendar::LocalSeconds() {
    // The second may turn between two looks at the clock; zones are offset by whole minutes.
    const double universal = std::chrono::duration<double>(Now().time_since_epoch()).count();
    VirtualCalendar& calendar = PerRun<VirtualCalendar>();
    const int64_t second = UnixSeconds();
    const bool isVirtual = calendar.atLaunch.has_value();
    auto& last = calendar.lastWallClock;
    if (!last || last->unixSeconds != second || last->isVirtual != isVirtual) {
        last = {second, isVirtual, LocalAt(second).ToSeconds()};
    }
    // Rounding the difference to whole minutes keeps the fraction of the second: with 1000.7
    // universal and 4600 local, 59.99 minutes become 60 and the result is 4600.7.
    return universal + 60 * std::round((static_cast<double>(last->localSeconds) - universal) / 60);
}

void Calendar::Set(chrono::sys_seconds moment) {
    // Takes off the time already run, so that Now() gives `moment` at once: 100 s, set 5 s after
    // launch, is stored as 95 s.
    PerRun<VirtualCalendar>().atLaunch = moment - SinceLaunch();
}

}  // namespace kerbside
