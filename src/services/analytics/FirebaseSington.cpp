/*
 * Prepares the analytics at the start and queues events that come early. OnFrame sends the queue
 * once releaseTime is reached, and quitting sends it sooner. Release goes by the clock and not by
 * firebaseInitialized.
 */
#include "services/analytics/FirebaseSington.h"

#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void FirebaseSington::Describe(TypeInfo<FirebaseSington>& type) {
    type.Property("dependencyStatus", &FirebaseSington::dependencyStatus)
        .Property("firebaseInitialized", &FirebaseSington::firebaseInitialized);
}

Ref<FirebaseSington> FirebaseSington::Sington() {
    if (!_sington) _sington = CreateKept<FirebaseSington>("FirebaseSington");
    return _sington;
}

void FirebaseSington::OnStart() {
    StartTask(Analytics::Current().Prepare([this](Analytics::Status status) {
        dependencyStatus = status;
        // With any other status SetUp is skipped and firebaseInitialized stays false.
        if (status == Analytics::Status::Available) {
            SetUp();
        } else {
            Log::Error("The analytics cannot start: {}", EnumName(status));
        }
    }));
}

void FirebaseSington::OnFrame() {
    // An instance that Sington() did not create registers itself here, so that no second one is
    // made.
    if (!_sington) _sington = this;
    if (Time::Real() >= releaseTime) Release();
}

void FirebaseSington::SetUp() {
    using namespace std::chrono_literals;
    const Value& settings = Project::Current().settings["analytics"];
    Analytics& analytics = Analytics::Current();
    Log::Info("Enabling data collection.");
    analytics.SetCollecting(true);
    Log::Info("Set user properties.");
    analytics.SetUserProperty(Analytics::signUpProperty, settings["signUpMethod"].AsText());
    analytics.SetUser(settings["userId"].AsText());
    analytics.SetVisitLimits(10s, 30min);
    // Set last, so hasInitialize() turns true only after the settings have been applied.
    firebaseInitialized = true;
}

void FirebaseSington::Release() {
    // The exchange empties held before the first event is sent, so no event goes out twice and the
    // loop runs over a list that Hold cannot change.
    for (const PendingEvent& event : std::exchange(held, {})) {
        Analytics::Current().Record(event.name, event.parameter);
    }
}

}  // namespace kerbside
