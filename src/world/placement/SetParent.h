#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Hands its object to another parent, where it keeps its world pose.
class SetParent : public Component {
public:
    bool initInAwake = false;     ///< Acts when it is created rather than when it starts.
    Ref<Transform> targetParent;  ///< None is the top of the scene.

    static void Describe(TypeInfo<SetParent>& type);

    void Init();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
