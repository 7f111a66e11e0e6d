#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kerbside {

/// The way in for every analytics event. A name is made of words; the empty ones drop out.
class AnalyticsEvent : public Component {
public:
    using Word = std::string_view;
    using Words = std::initializer_list<Word>;

    static constexpr const char* eventStartHeader = "Event_";
    static constexpr Word eventStartLetters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    // What an event is about.
    static constexpr const char* _vehicle = "Vehicle";
    static constexpr const char* _map = "Map";
    static constexpr const char* _paint = "Paint";
    static constexpr const char* _wheel = "Wheel";
    static constexpr const char* _gameMode = "GameMode";
    static constexpr const char* _inGamePlay = "InGamePlay";
    static constexpr const char* _freeCoin = "Free Coins";
    static constexpr const char* _addOil = "Add Oil";
    static constexpr const char* _houseAdInterstitial = "HouseAdInterstitial";
    static constexpr const char* _houseAdBaner = "HouseAdBanner";
    static constexpr const char* _houseAdNewsPanel = "HouseAdNewsPanel";

    // What is done with it.
    static constexpr const char* _unlock = "Unlock";
    static constexpr const char* _unlockVehicle = "UnlockVehicle";
    static constexpr const char* _unlockScene = "UnlockMap";
    static constexpr const char* _unlockPaint = "UnlockPaint";
    static constexpr const char* _unlockWheel = "UnlockWheel";
    static constexpr const char* _unlockGameMode = "UnlockGameMode";
    static constexpr const char* _upgrade = "Upgrade";
    static constexpr const char* _upgradeVehicle = "UpgradeVehicle";

    // How it is paid for.
    static constexpr const char* _by = "By";
    static constexpr const char* _coins = "Coins";
    static constexpr const char* _watchAd = "Watch Ad";
    static constexpr const char* _byCoins = "ByCoins";
    static constexpr const char* _byWatchAd = "ByWatch Ad";

    // How far it has come.
    static constexpr const char* _show = "Show";
    static constexpr const char* _showMenu = "Show Menu";
    static constexpr const char* _showButton = "Show Button";
    static constexpr const char* _clicked = "Clicked";
    static constexpr const char* _success = "Success";

    std::string analyticsKeyWord;    ///< For a subclass's event names.
    bool sendAnalyticsEvnet = true;  ///< The static operations send regardless.

    static void Describe(TypeInfo<AnalyticsEvent>& type);

    static std::string InfoBuilder(Words words);
    static std::string GetFullAnalyticsKeyName(const std::string& menuAnalyticsName,
                                               const std::string& itemAnalyticsKey);

    static void LogEventName(Words words) { LogEventHit(InfoBuilder(words), "", 0); }
    static void LogEventName(Word eventCategory) { LogEventHit(eventCategory, "", 0); }
    /// Blanks become underscores. An event of the run's first seconds is sent after them.
    static void LogEventHit(Word eventName, const std::string& parameterName,
                            int64_t parameterValue);

    /// Counts the event across runs, and logs it with the count in place of "{0}" or at its end.
    static void LogEventCount(const std::string& eventName);
    /// Does nothing for an empty key.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);
    static int AddAndGetCountValue(const std::string& countPrefsKey);

    static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
    static void CheckLogEvent(Ref<AnalyticsEvent> item,
                              const std::function<void()>& analyticsEvent);

    static void LogItemShowEvent(Word itemType, Word keyword = {});
    static void LogItemShowMenuEvent(Word itemType, Word keyword = {});
    static void LogItemClickEvent(Word itemType, Word keyword = {}, Word buttonType = {});
    static void LogItemSuccessEvent(Word itemType, Word keyword = {}, Word buttonType = {});
    static void LogUnlockItemShowMenuEvent(Word itemType, Word keyword = {});
    static void LogUnlockItemClickEvent(Word itemType, Word keyword, Word unlockType = {});
    static void LogUnlockItemSuccessEvent(Word itemType, Word keyword, Word unlockType = {});
    static void LogUnlockGameModeShowMenu(Word keyword, Word unlockType);
    static void LogUnlockGameModeClick(Word keyword, Word unlockType);
    static void LogUnlockGameModeSuccess(Word keyword, Word unlockType);

    void LogAnalyticsEvent(const std::string& eventCategory) const;
    /// Writes the provider's reserved names to the log.
    static void LogSampleAnalytics();

private:
    static void LogToFirebase(std::string eventName, const std::string& parameterName,
                              int64_t parameterValue);
};

}  // namespace kerbside
