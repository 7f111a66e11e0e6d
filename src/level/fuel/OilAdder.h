#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/hub/SDKComponent.h"

namespace kerbside {

class Text;

/// Keeps the tank that all the player's vehicles share: drains it under throttle, and refills it
/// over real time outside the levels, also while the game is closed. It lasts for the whole run.
class OilAdder : public SDKComponent {
public:
    std::string lastRemainTime_Oil = "lastRemainTime_Oil";  ///< The key of the stored due time.
    float waitTimeToCheckDecreaseOil = 0.1f;  ///< Seconds of game time between two sips.

    float remainAddoilTime = 0;  ///< Seconds until the tank is full.
    bool postOnBuyOil = true;    ///< The next empty tank announces itself.
    bool decreaseOil = false;    ///< The throttle is pressed.

    static void Describe(TypeInfo<OilAdder>& type);

    static Ref<OilAdder> GetSington();
    /// Never creates one.
    static Ref<OilAdder> Existing() { return sington; }
    static bool IsInLevel();
    /// As "12:34", or from an hour on as "01:02:05".
    static void SetTime(Text& text, float time);

    float OilPesent() const;
    bool OilIsFull() const;
    bool CanUpdateOil() const;
    bool CanAddOil() const { return !IsInLevel(); }

    // All three take units of fuel.
    void AddPlayerLife(float i);
    /// Also in a level.
    void WatchADsdPlayerLife(float i);
    void DecreasePLayerLife(float i);
    /// Posts "OnBuyOil".
    void DelayPost();

    void OnStart() override;
    void OnFrame() override;

private:
    Task DecreaseOil();
    /// `now` on the year clock.
    void BeginNextUnit(double now);
    /// Seconds since the local year began, on the day of the year that the calendar gives.
    double YearClock();

    static inline Ref<OilAdder> sington;

    double lastLifeTime = 0;    ///< When the next unit is due, in seconds of the local year.
    float oneLifeWaitTime = 0;  ///< Seconds a unit.
    /// The local day that the year clock was last read on, counted from 1970, and its day of the
    /// year.
    struct Today {
        int64_t day = 0;
        int ofYear = 0;
    };
    std::optional<Today> today;
};

}  // namespace kerbside
