#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// The small components around a loading screen.
namespace kerbside {

class ImageSlot;
class Loading;
class RectTransform;

/// Shows the load on a gauge, which moves more smoothly than the load does.
class LoadingSlot : public Component {
public:
    Ref<Loading> targetLoading;
    Ref<ImageSlot> targetLot;
    float delayTime = 1;  ///< Seconds for which the gauge stays empty before a real load.

    static void Describe(TypeInfo<LoadingSlot>& type);

    void OnStart() override;
    void OnFrame() override;
};

/// Writes one of its tips, drawn by lot, into the object's text.
class LoadingTips : public Component {
public:
    std::vector<std::string> tips;

    static void Describe(TypeInfo<LoadingTips>& type);

    void OnStart() override;
};

/// Marks the vehicle that drives across a loading screen.
class LoadingAnimate : public Component {
public:
    Ref<Loading> loading;
    Ref<RectTransform> car;

    static void Describe(TypeInfo<LoadingAnimate>& type);
};

/// Marks a loading screen.
class Loading1 : public Component {};

}  // namespace kerbside
