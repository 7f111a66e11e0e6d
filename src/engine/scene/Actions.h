#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

/// Lets content act at the moments of a component's life, or bundle actions under one call.
class Actions : public Component {
public:
    Event<> onStart;
    Event<> onEnable;
    Event<> onDisable;
    Event<> onRun;

    static void Describe(TypeInfo<Actions>& type);

    void Run() { onRun.Raise(); }

    void OnStart() override { onStart.Raise(); }
    void OnEnable() override { onEnable.Raise(); }
    void OnDisable() override { onDisable.Raise(); }
};

}  // namespace kerbside
