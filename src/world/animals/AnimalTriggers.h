#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class AiBase;

/// Keeps one animal going while the player's vehicle is near.
class flyTrigger : public Component {
public:
    Ref<AiBase> ai;

    static void Describe(TypeInfo<flyTrigger>& type);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Keeps the animals of the spawner beside it in the world while the player's vehicle is near.
class AITrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace kerbside
