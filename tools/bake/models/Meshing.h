#pragma once

#include "bake/models/Assembly.h"
#include "engine/geometry/ModelData.h"

namespace kerbside::bake {

/// Sorts faces into parts and sub-meshes of triangles.
ModelData ToModelData(const Assembly& assembly);

const std::vector<SubMesh>& MeshesOf(const ModelPart& part, Detail detail);
size_t CountTriangles(const ModelData& model, Detail detail);

}  // namespace kerbside::bake
