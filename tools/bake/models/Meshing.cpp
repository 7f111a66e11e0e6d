/*
 * Sorts an assembly's faces by part, then by translucency and slot, and turns each group into
 * indexed triangles that share equal vertices. Each part gets near meshes, and far ones only where
 * they would differ. The groups hold pointers into the assembly's surface, which must stay put
 * until the model is done. Sorted maps make the order of parts and meshes repeatable.
 */
#include "bake/models/Meshing.h"

#include <algorithm>
#include <cmath>

namespace kerbside::bake {
namespace {

constexpr float metresPerRepeat = 8;

using Faces = std::vector<const Face*>;

bool LiesOnGround(const Face& face) {
    const auto atZero = [](const Corner& corner) { return std::abs(corner.position.y) < 1e-3f; };
    // Only undersides at height 0 that belong to no named part are dropped. They count towards no
    // bounds either.
    return face.finish.part.empty() && face.Area().y < 0 &&
           std::ranges::all_of(face.corners, atZero);
}

Vec2 RepeatingUv(Vec3 position, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // Projects along the axis nearest to the normal, with the vertical winning a tie: on a floor,
    // x = 12 gives 12 / 8 = 1.5 repeats.
    if (size.y >= std::max(size.x, size.z)) return Vec2(position.x, position.z) / metresPerRepeat;
    return Vec2(size.x > size.z ? position.z : position.x, position.y) / metresPerRepeat;
}

ModelVertex MakeVertex(const Face& face, const Corner& corner, Vec3 pivot) {
    const Vec3 flat = face.Normal();
    const Vec3 normal = corner.normal == Vec3() ? flat : Normalised(corner.normal);
    const Vec4 colour = face.finish.colour * Vec4(corner.tint, 1);
    // Rounded, so that neighbours in one plane can share their vertices.
    return {corner.position - pivot,
            glm::round(normal * 4096.f) / 4096.f + 0.f,
            face.mapped ? corner.uv : RepeatingUv(corner.position, flat),
            {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)},
            face.finish.glow};
}

SubMesh MakeMesh(const Faces& faces, Vec3 pivot) {
    // The first face speaks for all, so the group must not be empty and must share slot and
    // translucency, as MakeMeshes sees to.
    SubMesh mesh{faces[0]->finish.slot, faces[0]->IsTranslucent()};
    std::map<std::string, std::uint32_t> known;
    for (const Face* face : faces) {
        std::vector<std::uint32_t> loop;
        for (const Corner& corner : face->corners) {
            const ModelVertex vertex = MakeVertex(*face, corner, pivot);
            // Vertices are shared only when equal byte for byte, which is why MakeVertex adds 0 to
            // its normals: that turns -0 into 0.
            const std::string bytes(reinterpret_cast<const char*>(&vertex), sizeof vertex);
            const auto [entry, isNew] = known.emplace(bytes, known.size());
            if (isNew) mesh.vertices.push_back(vertex);
            loop.push_back(entry->second);
        }
        // A fan from the first corner: four corners give 0 1 2 and 0 2 3.
        for (size_t i = 2; i < loop.size(); ++i) {
            mesh.indices.insert(mesh.indices.end(), {loop[0], loop[i - 1], loop[i]});
        }
    }
    return mesh;
}

std::vector<SubMesh> MakeMeshes(const Faces& faces, Vec3 pivot, Detail leftOut) {
    std::map<std::pair<bool, std::string>, Faces> bySlot;
    for (const Face* face : faces) {
        if (face->finish.detail == leftOut) continue;
        // False sorts before true, so opaque meshes come ahead of translucent ones.
        bySlot[{face->IsTranslucent(), face->finish.slot}].push_back(face);
    }
    std::vector<SubMesh> meshes;
    meshes.reserve(bySlot.size());
    for (const auto& [slot, members] : bySlot) meshes.push_back(MakeMesh(members, pivot));
    return meshes;
}

}  // namespace

ModelData ToModelData(const Assembly& assembly) {
    std::map<std::string, Faces> byPart;
    for (const Face& face : assembly.surface) {
        if (!LiesOnGround(face)) byPart[face.finish.part].push_back(&face);
    }
    ModelData model;
    model.colliders = assembly.colliders;
    for (const auto& [name, faces] : byPart) {
        ModelPart& part = model.parts.emplace_back();
        part.name = name;
        if (assembly.pivots.contains(name)) part.pivot = assembly.pivots.at(name);
        part.nearMeshes = MakeMeshes(faces, part.pivot, Detail::Far);
        for (const Face* face : faces) {
            // Made once, at the first face that is not for every distance. Without such a face it
            // stays unset and MeshesOf falls back on the near meshes; set but empty, it means that
            // nothing shows from afar.
            if (face->finish.detail != Detail::Always && !part.farMeshes) {
                part.farMeshes = MakeMeshes(faces, part.pivot, Detail::Near);
            }
            for (const Corner& corner : face->corners) {
                // A part's bounds are relative to its pivot, like its vertices, but the model's
                // are not.
                part.bounds.Include(corner.position - part.pivot);
                model.bounds.Include(corner.position);
            }
        }
    }
    return model;
}

const std::vector<SubMesh>& MeshesOf(const ModelPart& part, Detail detail) {
    return detail == Detail::Far && part.farMeshes ? *part.farMeshes : part.nearMeshes;
}

size_t CountTriangles(const ModelData& model, Detail detail) {
    size_t count = 0;
    for (const ModelPart& part : model.parts) {
        for (const SubMesh& mesh : MeshesOf(part, detail)) count += mesh.indices.size() / 3;
    }
    return count;
}

}  // namespace kerbside::bake
