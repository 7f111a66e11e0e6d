/*
 * Keeps the player's fuel: it refills the tank one unit at a time by the calendar clock and drains
 * it while `decreaseOil` is set. OnStart restores the time at which the next unit is due, so time
 * spent away from the game counts towards the refill. OnFrame then compares that time with
 * YearClock, while the DecreaseOil task takes sips at a steady interval. An empty tank leads
 * through DelayPost to the "OnBuyOil" notice.
 */
#include "level/fuel/OilAdder.h"

#include "core/ClockText.h"
#include "core/NotificationCenter.h"
#include "core/data/Main.h"
#include "engine/base/Calendar.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "frontend/ModeInfo.h"

namespace kerbside {
namespace {

constexpr const char* startedKey = "fristStart_Oil";
// Units of fuel taken at each check.
constexpr float sip = 0.033f;
constexpr float noticeDelay = 0.1f;
constexpr int secondsAnHour = 3600;
constexpr int secondsADay = 24 * secondsAnHour;
/// Seconds by which rounding may put the stored due time further off than a unit.
constexpr float roundingSlack = 0.01f;

GDEUserDataData& Player() {
    return *Main::Sington()->GetUserData();
}

}  // namespace

// Seconds since the year began, by local time: day 32 at one in the morning is 32 * 86400 + 3600 =
// 2768400. The value drops at the new year, which OnFrame has to handle.
double OilAdder::YearClock() {
    const double now = Calendar::LocalSeconds();
    const auto seconds = static_cast<int64_t>(now);
    // Breaking the moment down into a date costs more than the rest of a frame here, and gives
    // the same day of the year all day.
    const int64_t day = seconds / secondsADay - (seconds % secondsADay < 0 ? 1 : 0);
    if (!today || today->day != day) today = Today{day, DateTime::FromSeconds(seconds).dayOfYear};
    return today->ofYear * secondsADay + std::fmod(now, secondsADay);
}

void OilAdder::Describe(TypeInfo<OilAdder>& type) {
    type.Base<SDKComponent>()
        .Field("lastRemainTime_Oil", &OilAdder::lastRemainTime_Oil)
        .Field("waitTimeToCheckDecreaseOil", &OilAdder::waitTimeToCheckDecreaseOil)
        .Property("remainAddoilTime", &OilAdder::remainAddoilTime)
        .Property("decreaseOil", &OilAdder::decreaseOil)
        .Method("AddPlayerLife", &OilAdder::AddPlayerLife)
        .Method("WatchADsdPlayerLife", &OilAdder::WatchADsdPlayerLife)
        .Method("DecreasePLayerLife", &OilAdder::DecreasePLayerLife)
        .Method("DelayPost", &OilAdder::DelayPost);
}

Ref<OilAdder> OilAdder::GetSington() {
    if (!sington) sington = CreateKept<OilAdder>("OilAdderSington");
    return sington;
}

bool OilAdder::IsInLevel() {
    return Scenes::ActiveName().starts_with("ingame");
}

void OilAdder::SetTime(Text& text, float time) {
    // A negative time shows as zero. For 3725 seconds the clock text gets 125 and "01:" is put
    // before it.
    const int seconds = std::max(static_cast<int>(time), 0);
    text.text = ClockText(seconds % secondsAnHour);
    if (seconds >= secondsAnHour)
        text.text = fmt::format("{:02}:{}", seconds % secondsADay / secondsAnHour, text.text);
}

float OilAdder::OilPesent() const {
    // In a tank of 100 units the amount is already the percentage. Otherwise it is scaled: 30 of
    // 60 gives 50.
    return Player().MaxOil == 100 ? Player().gameOil : Player().gameOil / Player().MaxOil * 100;
}

bool OilAdder::OilIsFull() const {
    return Player().gameOil >= Player().MaxOil;
}

bool OilAdder::CanUpdateOil() const {
    // The tank does not refill by waiting inside a level of free mode.
    return !OilIsFull() && !(IsInLevel() && ModeInfo::GetSington()->IsInFreeMode());
}

void OilAdder::OnStart() {
    // The time for one unit is the time for a whole tank shared out, so 600 seconds for 100 units
    // make 6. It must be set before BeginNextUnit, which adds it to the clock.
    oneLifeWaitTime = Player().oilAddTime / Player().MaxOil;
    const std::optional<double> due = ParseDouble(Preferences::GetString(lastRemainTime_Oil));
    if (due && Preferences::GetInt(startedKey) != 0) {
        lastLifeTime = *due;
    } else {
        Preferences::SetInt(startedKey, 1);
        BeginNextUnit(YearClock());
    }
    StartTask(DecreaseOil());
}

void OilAdder::OnFrame() {
    // Looking at the calendar means looking at the time zone, so it is done once a frame.
    const double now = YearClock();
    // The year has turned, or the clock has been put back.
    if (lastLifeTime - now > oneLifeWaitTime + roundingSlack) BeginNextUnit(now);

    const auto untilDue = static_cast<float>(lastLifeTime - now);
    const bool refilling = CanUpdateOil();
    if (untilDue <= 0) {
        // Units missed while away are added together: at 6 seconds a unit, being 20 seconds late
        // gives 3. Being less than one unit late still gives 1.
        if (refilling) AddPlayerLife(std::max(std::trunc(-untilDue / oneLifeWaitTime), 1.f));
        // Restarted even when nothing was added, so that time spent with a full tank or in free
        // mode is not saved up for later.
        BeginNextUnit(now);
    }
    // After a long absence `untilDue` is far below zero and no longer fits the new due time, so
    // the remaining time waits for the next frame.
    if (refilling && untilDue < -oneLifeWaitTime) return;
    remainAddoilTime =
        (Player().MaxOil - Player().gameOil) * oneLifeWaitTime + (refilling ? untilDue : 0);
}

void OilAdder::BeginNextUnit(double now) {
    lastLifeTime = now + oneLifeWaitTime;
    // Stored at the start of every unit, so the next run can resume from it. Rounding to three
    // decimals is what `roundingSlack` allows for.
    Preferences::SetString(lastRemainTime_Oil, fmt::format("{:.3f}", lastLifeTime));
}

void OilAdder::AddPlayerLife(float i) {
    if (CanAddOil()) WatchADsdPlayerLife(i);
}

void OilAdder::WatchADsdPlayerLife(float i) {
    // A video's fuel comes straight here, past the CanAddOil test in AddPlayerLife.
    if (!OilIsFull()) Player().gameOil = std::min<float>(Player().gameOil + i, Player().MaxOil);
}

Task OilAdder::DecreaseOil() {
    // Counted from due time to due time, so that the thirst does not depend on the frame rate.
    for (double due = Time::Now();;) {
        due += waitTimeToCheckDecreaseOil;
        co_await Seconds(static_cast<float>(due - Time::Now()));
        if (decreaseOil) DecreasePLayerLife(sip);
    }
}

void OilAdder::DecreasePLayerLife(float i) {
    if (Player().gameOil > 0) {
        // The last sip may go below zero: 0.02 less 0.033 leaves -0.013. The next call sets it to
        // 0 and sends the notice.
        Player().gameOil -= i;
        postOnBuyOil = true;
    } else {
        Player().gameOil = 0;
        // The flag is cleared as it is read, so an empty tank gives one notice until fuel is used
        // again or the dialog closes.
        if (std::exchange(postOnBuyOil, false)) CallAfter("DelayPost", noticeDelay);
    }
}

void OilAdder::DelayPost() {
    NotificationCenter::DefaultCenter()->PostNotification(this, "OnBuyOil");
    // The draining stops once the notice is out.
    decreaseOil = false;
}

}  // namespace kerbside
