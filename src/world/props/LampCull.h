#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class MeshRenderer;
class Projector;

/// Lets a projector shine only while some camera sees this object's mesh.
class LampCull : public Component {
public:
    Ref<Projector> light;

    static void Describe(TypeInfo<LampCull>& type);

    void OnStart() override;
    void OnLateFrame() override;

private:
    Ref<MeshRenderer> lamp;
};

}  // namespace kerbside
