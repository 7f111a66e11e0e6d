/*
 * Checks the minutes and seconds text at chosen values, then against plain formatting for each
 * second from 0 to 5999.
 */
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/ClockText.h"

namespace kerbside {
namespace {

TEST(ClockText, ShowsMinutesAndSecondsWithTwoDigitsEach) {
    // From 6000 seconds on, the minutes take a third digit instead of wrapping or stopping at 99.
    const std::pair<int, std::string> cases[] = {{0, "00:00"},   {9, "00:09"},    {75, "01:15"},
                                                 {600, "10:00"}, {5999, "99:59"}, {6000, "100:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(ClockText(seconds), shown) << seconds;
}

TEST(ClockText, TheQuickWayAgreesWithFormattingEverySecondOfTheFirstHundredMinutes) {
    for (int seconds = 0; seconds < 6000; ++seconds) {
        ASSERT_EQ(ClockText(seconds), fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    }
}

}  // namespace
}  // namespace kerbside
