#pragma once

#include <string>

#include "engine/ads/AdNetwork.h"

namespace kerbside {

/// Connects to the advertising network in a scene that does without the service hub.
class MyAppStart : public Component {
public:
    Ref<AdNetwork> network;
    std::string uniqueUserId = "workshop";
    std::string appKey;
    bool setAdaptersDebug = false;

    static void Describe(TypeInfo<MyAppStart>& type);

    void OnStart() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace kerbside
