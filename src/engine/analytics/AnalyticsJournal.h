/*
 * Declares the provider that remembers the user, properties and visit limits between calls, for
 * each event to be written with them.
 */
#pragma once

#include <map>

#include "engine/analytics/Analytics.h"
#include "engine/base/RollingFile.h"

namespace kerbside {

/// Appends each event to analytics.jsonl in the state folder, and sends nothing anywhere.
class AnalyticsJournal final : public Analytics {
public:
    AnalyticsJournal();

    Task Prepare(std::function<void(Status)> answer) override;
    void SetCollecting(bool value) override { collecting = value; }
    void SetUser(const std::string& id) override { user = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetVisitLimits(std::chrono::seconds shortest, std::chrono::seconds timeOut) override;
    void Record(const std::string& event, const std::optional<Parameter>& parameter) override;

private:
    RollingFile file;
    bool collecting = true;
    std::string user;
    std::map<std::string, std::string> properties;
    // At zero, even the first event of a visit carries it.
    std::chrono::seconds shortestVisit{0};
    // The largest count, so no gap ends a visit until limits are set.
    std::chrono::seconds visitTimeOut = std::chrono::seconds::max();

    // In seconds since 1970.
    int64_t visitStart;
    // Must stay declared after visitStart, from which it is initialised.
    int64_t lastEvent;
};

}  // namespace kerbside
