#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Shows a thief's escape on a second camera for a while, with a message.
class ThiefCameraCheck : public Component {
public:
    Ref<SceneObject> ThiefCamera;
    float showTime = 4;  ///< Seconds.

    bool isStart = false;

    static void Describe(TypeInfo<ThiefCameraCheck>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void DoThiefCamera();

private:
    void ShowCameras(bool shown);

    float timer = 0;
};

}  // namespace kerbside
