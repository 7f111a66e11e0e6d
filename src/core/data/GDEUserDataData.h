#pragma once

#include "core/data/Saved.h"

namespace kerbside {

/// The player's record.
class GDEUserDataData : public IGDEData {
public:
    static constexpr const char* schema = "UserData";
    using IGDEData::IGDEData;

    Saved<bool> isDayTime{this, "isDayTime"};
    Saved<bool> requirdHeadLightInNightTime{this, "requirdHeadLightInNightTime"};
    Saved<int> money{this, "money"};        ///< Coins.
    Saved<int> nowlevel{this, "nowlevel"};  ///< The current story level, from 1.
    Saved<int> FreeModeUnockStarNumber{this, "FreeModeUnockStarNumber"};
    Saved<int> unlockStarsNumber{this, "unlockStarsNumber"};

    Saved<float> nightTimeBrakeAlpha{this, "nightTimeBrakeAlpha"};
    Saved<float> dayTimeHightBeamIntensity{this, "dayTimeHightBeamIntensity"};
    Saved<float> dayTimeLowBeamIntensity{this, "dayTimeLowBeamIntensity"};
    Saved<float> nightTimeHightBeamIntensity{this, "nightTimeHightBeamIntensity"};
    Saved<float> nightTimeLowBeamIntensity{this, "nightTimeLowBeamIntensity"};

    /// Fuel in the tank. The last sip takes it just below 0.
    Saved<float> gameOil{this, "gameOil", plausible::Between<-1, 1'000'000>};
    Saved<float> MaxOil{this, "MaxOil", plausible::Between<1, 1'000'000>};
    Saved<float> oilAddTime{this,
                            "oilAddTime"};  ///< Seconds of real time that a unit takes to refill.

    Saved<std::string> nowcar{this, "nowcar"};      ///< A car's key.
    Saved<std::string> nowScene{this, "nowScene"};  ///< An environment's key.
};

}  // namespace kerbside
