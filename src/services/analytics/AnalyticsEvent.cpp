/*
 * Builds event names from words and passes them to the analytics. The item and unlock helpers join
 * their words through InfoBuilder; LogEventHit then tidies the name, and LogToFirebase records it
 * or, during the warm-up, gives it to FirebaseSington to hold. Counted events first raise a number
 * in the preferences and then take the same path. The sendAnalyticsEvnet flag is looked at in
 * LogAnalyticsEvent and CheckLogEvent, not further down.
 */
#include "services/analytics/AnalyticsEvent.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "services/analytics/FirebaseSington.h"

namespace kerbside {

void AnalyticsEvent::Describe(TypeInfo<AnalyticsEvent>& type) {
    type.Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord)
        .Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet)
        .Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent)
        .Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
}

std::string AnalyticsEvent::InfoBuilder(Words words) {
    std::string text;
    for (const Word& word : words) {
        text += word;
        // The words lie in one array, so the address of the reference tells whether this is the
        // last. {"Map", "", "Show"} gives "Map Show"; an empty last word leaves a blank at the
        // end, which LogEventHit trims.
        if (!word.empty() && &word + 1 != words.end()) text += ' ';
    }
    return text;
}

std::string AnalyticsEvent::GetFullAnalyticsKeyName(const std::string& menuAnalyticsName,
                                                    const std::string& itemAnalyticsKey) {
    return menuAnalyticsName + " " + itemAnalyticsKey;
}

void AnalyticsEvent::LogEventHit(Word eventName, const std::string& parameterName,
                                 int64_t parameterValue) {
    const auto now = static_cast<float>(Time::Real());
    // Trimming has to come first, or outer blanks would turn into underscores. " Free Coins "
    // becomes "Free_Coins".
    std::string name = ReplaceAll(Trim(eventName), " ", "_");
    if (name.empty()) return Log::Error("Error Empty Event Name. {}", now);
    // The check for an empty name above makes front() valid here. A name such as "3_Show" goes out
    // as "Event_3_Show".
    if (eventStartLetters.find(name.front()) == Word::npos) {
        Log::Error("Event Name Start with letter, change from {0} to {1}{0} --> {2}", name,
                   eventStartHeader, now);
        name = eventStartHeader + name;
    }
    LogToFirebase(std::move(name), parameterName, parameterValue);
}

void AnalyticsEvent::LogToFirebase(std::string eventName, const std::string& parameterName,
                                   int64_t parameterValue) {
    // This creates the component if there is none yet, so the first event can be what brings it
    // into being.
    const Ref<FirebaseSington> starter = FirebaseSington::Sington();
    if (!starter) return Log::Error("Null FirebaseSington");

    std::optional<Analytics::Parameter> parameter;
    // Without a parameter name the event goes out bare and parameterValue is ignored.
    if (!parameterName.empty()) parameter = {parameterName, parameterValue};
    const double now = Time::Real();
    if (now >= FirebaseSington::warmUpTime)
        return Analytics::Current().Record(eventName, parameter);

    // An event at 4 seconds is held, and the message gives 7 seconds, counted to releaseTime at
    // 11.
    Log::Error(" delay {}s action bacause too early whill cause crash{}",
               static_cast<float>(FirebaseSington::releaseTime - now), static_cast<float>(now));
    starter->Hold({std::move(eventName), std::move(parameter)});
}

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    // The whole text, "{0}" included, is the preference key, so rewording an event starts its
    // count afresh. On the fifth call "Paint_tap times {0}" is logged as "Paint_tap_times_5", and
    // a plain "Paint" as "Paint_5".
    const std::string count = ToText(AddAndGetCountValue(eventName));
    LogEventName(Contains(eventName, "{0}") ? ReplaceAll(eventName, "{0}", count)
                                            : eventName + " " + count);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (!itemKey.empty()) LogEventCount(itemKey + "_" + eventType);
}

int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    return Preferences::Increment(countPrefsKey);
}

void AnalyticsEvent::CheckLogEvent(bool sendAnalyticsEvnet,
                                   const std::function<void()>& analyticsEvent) {
    if (sendAnalyticsEvnet && analyticsEvent) analyticsEvent();
}

void AnalyticsEvent::CheckLogEvent(Ref<AnalyticsEvent> item,
                                   const std::function<void()>& analyticsEvent) {
    // A null item counts as one that has sending switched off.
    CheckLogEvent(item && item->sendAnalyticsEvnet, analyticsEvent);
}

void AnalyticsEvent::LogItemShowEvent(Word itemType, Word keyword) {
    LogEventName({itemType, keyword, _show});
}

void AnalyticsEvent::LogItemShowMenuEvent(Word itemType, Word keyword) {
    LogEventName({itemType, keyword, _showMenu});
}

void AnalyticsEvent::LogItemClickEvent(Word itemType, Word keyword, Word buttonType) {
    LogEventName({itemType, keyword, buttonType, _clicked});
}

void AnalyticsEvent::LogItemSuccessEvent(Word itemType, Word keyword, Word buttonType) {
    LogEventName({itemType, keyword, buttonType, _success});
}

// The keyword may be left out: "Map" alone gives "Unlock_Map_Show_Menu".
void AnalyticsEvent::LogUnlockItemShowMenuEvent(Word itemType, Word keyword) {
    LogEventName({_unlock, itemType, keyword, _showMenu});
}

void AnalyticsEvent::LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _clicked});
}

void AnalyticsEvent::LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType) {
    LogEventName({_unlock, itemType, keyword, unlockType, _success});
}

void AnalyticsEvent::LogUnlockGameModeShowMenu(Word keyword, Word unlockType) {
    // The keyword is joined on without a blank, so "Race" and "ByCoins" give
    // "GameModeRace_ByCoins_Show_Menu", while the click event gives
    // "Unlock_GameMode_Race_ByCoins_Clicked". The temporary string lives until the call returns,
    // so the view of it stays valid.
    LogEventName({_gameMode + std::string(keyword), unlockType, _showMenu});
}

void AnalyticsEvent::LogUnlockGameModeClick(Word keyword, Word unlockType) {
    LogUnlockItemClickEvent(_gameMode, keyword, unlockType);
}

void AnalyticsEvent::LogUnlockGameModeSuccess(Word keyword, Word unlockType) {
    LogUnlockItemSuccessEvent(_gameMode, keyword, unlockType);
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) const {
    if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::LogSampleAnalytics() {
    for (const auto& [constant, value] : Analytics::ReservedNames())
        Log::Error("{}：{}", constant, value);
}

}  // namespace kerbside
