/*
 * Turns each recorded event into one JSON line, together with the user, properties and visit known
 * at that moment. The setters only change what later lines carry, so they must come before the
 * events they should mark.
 */
#include "engine/analytics/AnalyticsJournal.h"

#include <nlohmann/json.hpp>

#include "engine/base/Calendar.h"
#include "engine/base/Launch.h"
#include "engine/base/Time.h"

namespace kerbside {

AnalyticsJournal::AnalyticsJournal()
    : file(Launch::Current().folders.state / "analytics.jsonl"),
      visitStart(Calendar::UnixSeconds() - static_cast<int64_t>(Time::Real())),
      lastEvent(visitStart) {}

Task AnalyticsJournal::Prepare(std::function<void(Status)> answer) {
    co_await NextFrame();
    answer(Status::Available);
}

void AnalyticsJournal::SetUserProperty(const std::string& name, const std::string& value) {
    properties[name] = value;
}

void AnalyticsJournal::SetVisitLimits(std::chrono::seconds shortest, std::chrono::seconds timeOut) {
    shortestVisit = shortest;
    visitTimeOut = timeOut;
}

void AnalyticsJournal::Record(const std::string& event, const std::optional<Parameter>& parameter) {
    if (!collecting) return;
    const int64_t now = Calendar::UnixSeconds();
    // With a time-out of 30, events at 100 and 131 are 31 seconds apart, so the second starts a
    // visit at 131.
    if (now - std::exchange(lastEvent, now) > visitTimeOut.count()) visitStart = now;

    using Json = nlohmann::ordered_json;
    Json line{{"time", now}, {"event", event}};
    if (parameter) line["parameters"][parameter->name] = parameter->value;
    if (now - visitStart >= shortestVisit.count()) line["visit"] = visitStart;
    if (!user.empty()) line["user"] = user;
    if (!properties.empty()) line["properties"] = properties;
    // Text that is not valid UTF-8 would make dump throw; this mode substitutes the bad bytes.
    file.WriteLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace kerbside
