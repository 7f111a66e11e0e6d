#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps its object turning, like a windmill's sails.
class Spinner : public Component {
public:
    Vec3 speed;  ///< Degrees a second about its own axes.

    static void Describe(TypeInfo<Spinner>& type);

    void OnFrame() override;
};

}  // namespace kerbside
