/*
 * Brings up the advertising network once on start, then passes on each pause and resume of the
 * application. The network reference is used without a check, so it has to be assigned.
 */
#include "services/workshop/MyAppStart.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/Device.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void MyAppStart::Describe(TypeInfo<MyAppStart>& type) {
    type.Field("network", &MyAppStart::network)
        .Field("uniqueUserId", &MyAppStart::uniqueUserId)
        .Field("appKey", &MyAppStart::appKey)
        .Field("setAdaptersDebug", &MyAppStart::setAdaptersDebug);
}

void MyAppStart::OnStart() {
    Log::Info("MyAppStart has started");
    Log::Info("Advertising identifier: {}", network->AdvertisingId());
    network->CheckSetUp();
    Log::Info("Version {} is connecting to the advertising network", Device::Version());
    // Comes before Connect, so that the user is already set when the connection is made. An empty
    // ID skips the call.
    if (!uniqueUserId.empty()) network->SetUser(uniqueUserId);
    network->Connect(appKey,
                     {AdNetwork::videoUnit, AdNetwork::interstitialUnit, AdNetwork::bannerUnit});
    // Only ever turns verbose output on; false leaves the network's own setting alone.
    if (setAdaptersDebug) network->SetVerbose(true);
}

void MyAppStart::OnApplicationPause(bool paused) {
    Log::Info("MyAppStart paused: {}", ToText(paused));
    network->SetPaused(paused);
}

}  // namespace kerbside
