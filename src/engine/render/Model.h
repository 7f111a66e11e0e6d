#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/geometry/ModelData.h"
#include "engine/math/Bounds.h"

namespace kerbside {

/// Geometry that a `MeshRenderer` can draw; see docs/models.md.
class Model : public Resource {
public:
    static constexpr std::string_view tintSlot = "tint";

    struct Mesh {
        const SubMesh* source = nullptr;
        Vec3 offset;  ///< Added to the source's positions.
        /// For each triangle, the plane that it lies in: dot(plane, point) > 0 in front of it.
        std::vector<Vec4> planes;
    };

    /// The whole model, or one of its parts about its pivot.
    struct Form {
        Bounds bounds;
        std::vector<Mesh> nearMeshes;
        std::vector<Mesh> farMeshes;
    };

    /// For geometry made at run time. Its bounds need not be filled in.
    explicit Model(ModelData data);
    Model(const Model&) = delete;

    /// The baked file models/NAME.model.
    static Asset<Model> Load(const std::string& name);

    const ModelData& Data() const { return data; }

    bool HasTintSlot() const { return hasTintSlot; }

    const Form& Whole() const { return whole; }
    /// Null when there is no such part. The part that has no name is called "main".
    const Form* Part(const std::string& name) const;

private:
    ModelData data;
    Form whole;
    std::map<std::string, Form> parts;
    bool hasTintSlot = false;
};

}  // namespace kerbside
