/*
 * Turns decoded model data into meshes ready for use, with each triangle's plane worked out once.
 * Load reads and decodes a file, and the constructor then enters every part twice: in the whole
 * model, shifted by its pivot, and in a form of its own, unshifted. The meshes point into the
 * model's own data, so that data must stay in place and unchanged.
 */
#include "engine/render/Model.h"

#include "engine/base/Files.h"
#include "engine/base/Value.h"

namespace kerbside {
namespace {

Model::Mesh Prepare(const SubMesh& source, Vec3 offset) {
    Model::Mesh mesh{&source, offset};
    mesh.planes.reserve(source.indices.size() / 3);
    for (std::size_t first = 0; first + 2 < source.indices.size(); first += 3) {
        const auto corner = [&](int i) {
            return source.vertices[source.indices[first + i]].position;
        };
        const Vec3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
        // The offset moves the plane but cannot turn it. Corners (0,0,0), (1,0,0) and (0,1,0) with
        // offset (0,0,2) give (0,0,1,-2).
        mesh.planes.emplace_back(normal, -Dot(normal, corner(0) + offset));
    }
    return mesh;
}

void AddPart(Model::Form& form, const ModelPart& part, Vec3 offset) {
    const auto add = [&](std::vector<Model::Mesh>& meshes, const std::vector<SubMesh>& sources) {
        for (const SubMesh& source : sources) {
            meshes.push_back(Prepare(source, offset));
            for (const ModelVertex& vertex : source.vertices)
                form.bounds.Add(vertex.position + offset);
        }
    };
    add(form.nearMeshes, part.nearMeshes);
    add(form.farMeshes, part.farMeshes ? *part.farMeshes : part.nearMeshes);
}

}  // namespace

Model::Model(ModelData modelData) : data(std::move(modelData)) {
    for (const ModelPart& part : data.parts) {
        AddPart(whole, part, part.pivot);
        // Parts that share a name gather in one form.
        AddPart(parts[part.name.empty() ? "main" : part.name], part, {});
    }
    for (const Mesh& mesh : whole.nearMeshes) hasTintSlot |= mesh.source->slot == tintSlot;
}

Asset<Model> Model::Load(const std::string& name) {
    const auto path = Resources::Locate("models/" + name + ".model");
    // A missing file gives null, whereas one that cannot be read or decoded throws.
    if (!path) return nullptr;
    const auto bytes = files::Read(*path);
    auto data = bytes ? ModelData::Decode(*bytes) : std::nullopt;
    if (!data) throw ContentError::InFile(path->string(), "the baked model is damaged");
    return std::make_shared<Model>(std::move(*data));
}

const Model::Form* Model::Part(const std::string& name) const {
    const auto found = parts.find(name);
    return found == parts.end() ? nullptr : &found->second;
}

}  // namespace kerbside
