#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/data/Main.h"
#include "level/rule/CarParkGameRule.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

struct Outcome {
    bool won = false;
    float secondsLeft = 0;
    int coins = 0;
};

/// The test driver plays the shipped level from its start to its end, on fresh data.
Outcome Play(int level, double framesPerSecond) {
    Session session;
    session.framesPerSecond = framesPerSecond;
    const std::vector<std::string> script = {"pref IsInterstitialOpen 0", "pref UserData_money 0",
                                             fmt::format("pref UserData_nowlevel {}", level),
                                             "start ingameDay", "drive"};
    for (const std::string& line : script) {
        Language::Get().Execute(session, Line(line));
    }
    const CarParkGameRule& rule = *CarParkGameRule::single;
    return {rule.iswin, rule.time, Main::Sington()->GetUserData()->money};
}

class FrameRate : public testing::TestWithParam<int> {};

TEST_P(FrameRate, TheLevelEndsAlikeAtTwentySixtyAndAHundredAndFortyFourFrames) {
    const Outcome usual = Play(GetParam(), 60);
    EXPECT_TRUE(usual.won);
    for (const double rate : {20, 144}) {
        const Outcome outcome = Play(GetParam(), rate);
        EXPECT_EQ(outcome.won, usual.won) << rate;
        EXPECT_NEAR(outcome.secondsLeft, usual.secondsLeft, 1) << rate;
        EXPECT_EQ(outcome.coins, usual.coins) << rate;
    }
}

// A plain route, a guide car, passengers at bus stops, an escort, a chase and deliveries.
INSTANTIATE_TEST_SUITE_P(Levels, FrameRate, testing::Values(1, 2, 3, 4, 5, 8));

}  // namespace
}  // namespace kerbside::playtest
