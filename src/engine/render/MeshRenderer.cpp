/*
 * Draws the near or far meshes of a model or of one part, painted by per-slot materials, a
 * fallback material and a tint. Setting the model or part looks up the form that bounds, drawing
 * and occlusion all read. While the renderer is settled, Draw hands the list a note for each mesh
 * so that vertices can be kept between frames; a move or a new form throws the notes away.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Log.h"
#include "engine/render/Occlusion.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

Look::Blend BlendOf(const Material& material, bool translucent) {
    // Additive wins even where the mesh is translucent.
    if (material.shader == Shader::Additive) return Look::Blend::Additive;
    return translucent || material.shader == Shader::Transparent ? Look::Blend::Alpha
                                                                 : Look::Blend::Opaque;
}

}  // namespace

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Property("model", &MeshRenderer::GetModel, &MeshRenderer::SetModel)
        .Property("part", &MeshRenderer::Part, &MeshRenderer::SetPart)
        .Field("materials", &MeshRenderer::materials)
        .Field("material", &MeshRenderer::material)
        .Field("tint", &MeshRenderer::tint)
        .Field("farDistance", &MeshRenderer::farDistance)
        .Field("drawDistance", &MeshRenderer::drawDistance)
        .Field("castsShadow", &MeshRenderer::castsShadow);
}

void MeshRenderer::SetModel(Asset<Model> value) {
    model = std::move(value);
    FindForm();
}

void MeshRenderer::SetPart(std::string value) {
    part = std::move(value);
    FindForm();
}

void MeshRenderer::FindForm() {
    // The form points into the model, so both setters must come through here. A part that the
    // model lacks leaves it null, and the bounds are then empty.
    form = !model ? nullptr : part.empty() ? &model->Whole() : model->Part(part);
    keptMeshes.clear();
    Unsettle();
}

Asset<Material> MeshRenderer::OwnMaterial() {
    // A reference, so that the assignment below puts the copy where the original was. With no
    // fallback material it is the first slot in name order.
    Asset<Material>& first = material || materials.empty() ? material : materials.begin()->second;
    // Later calls return the same copy until another material takes its place, which is then
    // copied in turn.
    if (!first || first != ownMaterial) {
        first = ownMaterial = std::make_shared<Material>(first ? *first : Material());
    }
    return ownMaterial;
}

std::vector<Asset<Material>> MeshRenderer::SharedMaterials() const {
    std::vector<Asset<Material>> all;
    if (material) all.push_back(material);
    for (const auto& [slot, given] : materials) all.push_back(given);
    return all;
}

void MeshRenderer::SetSharedMaterials(const std::vector<Asset<Material>>& replacements) {
    auto next = replacements.begin();
    // Follows the order of SharedMaterials. With a fallback and slots "body" and "glass", a list
    // of two replaces the fallback and "body"; surplus entries are ignored.
    if (material && next != replacements.end()) material = *next++;
    for (auto& [slot, given] : materials) {
        if (next != replacements.end()) given = *next++;
    }
}

Bounds MeshRenderer::WorldBounds() const {
    return form ? form->bounds.Transformed(GetTransform().Matrix()) : Bounds{};
}

void MeshRenderer::OnEnable() {
    if (model && !form) Log::Fault("{}: the model {} has no part {}", Path(), model->Name(), part);
    keptMeshes.clear();
    Renderer::OnEnable();
}

void MeshRenderer::OnTransformMoved() {
    keptMeshes.clear();
    Unsettle();
}

float MeshRenderer::DrawDistance(const Bounds& worldBounds) const {
    return drawDistance > 0 ? drawDistance : Renderer::DrawDistance(worldBounds);
}

const std::vector<Model::Mesh>& MeshRenderer::MeshesAt(float distance) const {
    return distance > farDistance ? form->farMeshes : form->nearMeshes;
}

void MeshRenderer::Occlude(Occlusion& occlusion, float distance) const {
    const Mat4& matrix = GetTransform().Matrix();
    for (const Model::Mesh& mesh : MeshesAt(distance)) {
        const DrawList::Paint paint = PaintOf(*mesh.source);
        // What can be seen through must not hide what lies behind it.
        if (paint.look.blend == Look::Blend::Opaque) occlusion.Add(mesh, matrix, paint.doubleSided);
    }
}

void MeshRenderer::Draw(DrawList& list, const DrawList::Sight& sight) {
    // Must agree with the test in MeshesAt, or notes would be paired with the wrong meshes.
    const bool far = sight.distance > farDistance;
    DrawList::KeptMesh* kept = nullptr;
    if (IsSettled()) {
        keptMeshes.resize(form->nearMeshes.size() + form->farMeshes.size());
        // With 3 near and 2 far meshes the far notes start at index 3, so crossing farDistance and
        // back leaves the near ones intact.
        kept = keptMeshes.data() + (far ? form->nearMeshes.size() : 0);
    }

    const Mat4& matrix = GetTransform().Matrix();
    for (const Model::Mesh& mesh : MeshesAt(sight.distance)) {
        list.AddMesh(mesh, matrix, PaintOf(*mesh.source), sight, kept);
        if (kept) ++kept;
    }
}

DrawList::Paint MeshRenderer::PaintOf(const SubMesh& mesh) const {
    static const Material plain;
    const auto bySlot = materials.find(mesh.slot);
    // A slot whose entry is null falls to the plain material, not to the fallback.
    const Material* given = bySlot != materials.end() ? bySlot->second.get() : material.get();
    const Material& used = given ? *given : plain;

    const bool tinted = !model->HasTintSlot() || mesh.slot == Model::tintSlot;
    const Colour colour = tinted ? used.colour * tint : used.colour;
    // Blending is judged after tinting: a tint alpha of 0.5 on an opaque material makes a tinted
    // mesh blend, which also takes it out of Occlude.
    return {.look = {.texture = used.texture.get(),
                     .blend = BlendOf(used, mesh.translucent || colour.a < 1),
                     .lit = used.shader == Shader::Lit,
                     .glow = used.glow,
                     .fog = used.fog},
            .colour = colour,
            .tiling = used.tiling,
            .doubleSided = used.doubleSided};
}

}  // namespace kerbside
