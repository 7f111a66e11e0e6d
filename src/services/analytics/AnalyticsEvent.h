#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// The way in for every analytics event.
class AnalyticsEvent : public Component {
public:
    static void LogEventName(const std::string& eventCategory);
    /// Counts the event across runs, and logs it with the count in place of "{0}" or at its end.
    static void LogEventCount(const std::string& eventName);
    /// Does nothing for an empty key.
    static void LogEventCount(const std::string& itemKey, const std::string& eventType);

    static int AddAndGetCountValue(const std::string& countPrefsKey);
};

}  // namespace kerbside
