#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// On a vehicle: fits one of the follow camera's presets to a spot on it, such as its door, which
/// lies somewhere else on every model.
class CloseUp : public Component {
public:
    std::string preset;
    Ref<Transform> target;   ///< What the camera follows in that preset.
    Ref<Transform> subject;  ///< The spot.
    // Both from the subject, along the vehicle's axes.
    Vec3 viewpoint;
    Vec3 aim;

    static void Describe(TypeInfo<CloseUp>& type);

    void OnStart() override;
};

}  // namespace kerbside
