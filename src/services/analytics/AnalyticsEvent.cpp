#include "services/analytics/AnalyticsEvent.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"

namespace kerbside {

void AnalyticsEvent::LogEventName(const std::string& eventCategory) {
    Log::Info("Analytics event {}", ReplaceAll(Trim(eventCategory), " ", "_"));
}

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
    if (eventName.empty()) return;
    const std::string count = ToText(AddAndGetCountValue(eventName));
    LogEventName(Contains(eventName, "{0}") ? ReplaceAll(eventName, "{0}", count)
                                            : eventName + " " + count);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
    if (!itemKey.empty()) LogEventCount(itemKey + "_" + eventType);
}

int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
    const int count = Preferences::GetInt(countPrefsKey) + 1;
    Preferences::SetInt(countPrefsKey, count);
    return count;
}

}  // namespace kerbside
