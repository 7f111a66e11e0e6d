#pragma once

#include <map>
#include <string>

#include "bake/models/ModelLibrary.h"
#include "bake/models/Surface.h"
#include "engine/geometry/ModelData.h"

namespace kerbside::bake {

/// The faces that a definition's items come to, the pivots of the parts among them, and the solids
/// that stand in for those marked with `collider`.
struct Assembly {
    Surface surface;
    std::map<std::string, Vec3> pivots;
    std::vector<ModelCollider> colliders;
};

/// Works a definition out with its default parameters. Throws ContentError.
Assembly Assemble(const ModelLibrary& library, const ModelLibrary::Definition& definition);

}  // namespace kerbside::bake
