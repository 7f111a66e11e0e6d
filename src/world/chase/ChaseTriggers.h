#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class normalRobberMove;
class Renderer;

/// Sends any thief who enters it on to his next road point.
class ThiefRoadPoint : public Component {
public:
    int index = 0;  ///< For the designer's reference.

    static void Describe(TypeInfo<ThiefRoadPoint>& type);

    void OnTriggerEnter(Collider& other) override;
};

/// Sets a thief running when the player's vehicle comes near.
class carchek : public Component {
public:
    Ref<normalRobberMove> move;

    static void Describe(TypeInfo<carchek>& type);

    void OnTriggerEnter(Collider& other) override;
    void CheckCar();
};

/// Two thieves who turn out to be a decoy when the player's vehicle comes near.
class dollheck : public Component {
public:
    Ref<SceneObject> doll;
    Ref<Renderer> thief1;
    Ref<Renderer> thief2;

    static void Describe(TypeInfo<dollheck>& type);

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Where one thief gets away.
class TargetThiefCheck : public Component {
public:
    Ref<SceneObject> thief;

    static void Describe(TypeInfo<TargetThiefCheck>& type);

    void OnTriggerEnter(Collider& other) override;
};

/// Posts "MissionComplete" whenever the player's vehicle enters it.
class EndTriger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
