#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Lets a rider get on a vehicle with the key V and off with C, behind a fade.
class GoUpTriger : public Component {
public:
    Ref<SceneObject> car;
    bool havePeople = false;

    static void Describe(TypeInfo<GoUpTriger>& type);

    void DoRide() { SetRidden(true); }
    void DoUnRide() { SetRidden(false); }

    void OnFrame() override;
    void OnTriggerEnter(Collider&) override { havePeople = true; }
    void OnTriggerExit(Collider&) override { havePeople = false; }

private:
    void FadeInto(const std::string& method);
    void SetRidden(bool ridden);
};

}  // namespace kerbside
