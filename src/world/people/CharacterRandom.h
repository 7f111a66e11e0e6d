#pragma once

#include "engine/content/Template.h"

namespace kerbside {

class CharacterLoader;

/// A placeholder that gives way to a random figure as soon as it is created.
class CharacterRandom : public Component {
public:
    bool isPolice = true;
    Ref<CharacterLoader> characterLoader;

    static void Describe(TypeInfo<CharacterRandom>& type);

    /// A copy of the template with the transform's parent, pose, scale and name.
    static Ref<SceneObject> InstantiateMissionPoint(const Transform& targetTransform,
                                                    const Template& targetPrefab);

    void OnCreate() override;
};

}  // namespace kerbside
