#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Animator;
class Camera;

/// A bystander who keeps turning with the camera, and changes gesture every few seconds.
class GaragePeopleAI : public Component {
public:
    Ref<Animator> animator;        ///< By default the object's own.
    bool doChangeGuesture = true;  ///< Once it is cleared, the last gesture stays for good.
    /// The animator's flags, one for each gesture.
    std::vector<std::string> AnimParameters{"CrossArm", "Wave", "HandOnHips"};
    int direction = 1;  ///< 1 faces away from the camera, -1 towards it.

    static void Describe(TypeInfo<GaragePeopleAI>& type);

    void ChangeGuesture();

    void OnStart() override;

private:
    Task Gesture();
    Task KeepFacing();

    Ref<Camera> camera;
    Ref<Transform> target;
    Vec3 targetForward;
};

}  // namespace kerbside
