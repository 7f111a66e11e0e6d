#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Sets the analytics up, and keeps the events that come too early for them. It lasts for the whole
/// run.
class FirebaseSington : public Component {
public:
    struct PendingEvent {
        std::string name;
        std::optional<Analytics::Parameter> parameter;
    };

    static constexpr double warmUpTime = 10;  ///< Real seconds from launch.
    static constexpr double releaseTime = warmUpTime + 1;

    Analytics::Status dependencyStatus = Analytics::Status::Unavailable;

    static void Describe(TypeInfo<FirebaseSington>& type);

    static Ref<FirebaseSington> Sington();
    static bool hasInitialize() { return _sington && _sington->firebaseInitialized; }

    /// Sends the event at `releaseTime`, or when the application quits before that.
    void Hold(PendingEvent event) { held.push_back(std::move(event)); }

    void OnStart() override;
    void OnFrame() override;
    void OnApplicationQuit() override { Release(); }

private:
    void SetUp();
    void Release();

    static inline Ref<FirebaseSington> _sington;

    bool firebaseInitialized = false;
    std::vector<PendingEvent> held;
};

}  // namespace kerbside
