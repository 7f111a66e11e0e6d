#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A developers' aid that sends the body on its object off along the X axis.
class Ctrl : public Component {
public:
    Vec3 speed;
    Vec3 target;

    static void Describe(TypeInfo<Ctrl>& type);

    void OnStart() override;
};

}  // namespace kerbside
