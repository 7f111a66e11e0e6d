#pragma once

#include "engine/render/MeshRenderer.h"

namespace kerbside {

/// Shows the `Spline` of its object, as it is at the start, as a level ribbon in its tint.
class SplineRenderer : public MeshRenderer {
public:
    float width = 0.3f;

    static void Describe(TypeInfo<SplineRenderer>& type);

    void OnStart() override;
};

}  // namespace kerbside
