#pragma once

#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace kerbside {

/// Draws a model, or one part of it about the part's pivot.
class MeshRenderer : public Renderer {
public:
    std::map<std::string, Asset<Material>> materials;  ///< By the model's slots.
    Asset<Material> material;  ///< For all other slots. With none they show their own colours.
    Colour tint;  ///< Multiplies the slot "tint" or, if the model has no such slot, all of them.
    float farDistance = 60;  ///< Metres beyond which the model's far form is drawn.
    float drawDistance = 0;  ///< Metres beyond which nothing is drawn; 0 goes by its size.
    bool castsShadow = true;

    static void Describe(TypeInfo<MeshRenderer>& type);

    const Asset<Model>& GetModel() const { return model; }
    void SetModel(Asset<Model> value);
    /// Empty for the whole model.
    const std::string& Part() const { return part; }
    void SetPart(std::string value);

    /// The first of its materials, made its own so that a change shows on no other renderer.
    Asset<Material> OwnMaterial();

    /// `material` if there is one, then `materials`.
    std::vector<Asset<Material>> SharedMaterials() const override;
    void SetSharedMaterials(const std::vector<Asset<Material>>& replacements) override;

    Bounds WorldBounds() const override;
    void OnEnable() override;
    void OnTransformMoved() override;

protected:
    DrawList::Paint PaintOf(const SubMesh& mesh) const;

private:
    void Draw(DrawList& list, const DrawList::Sight& sight) override;
    float DrawDistance(const Bounds& worldBounds) const override;
    bool CastsShadow() const override { return castsShadow; }
    void Occlude(Occlusion& occlusion, float distance) const override;
    bool CanSettle() const override { return true; }

    void FindForm();
    const std::vector<Model::Mesh>& MeshesAt(float distance) const;

    Asset<Model> model;
    std::string part;

    const Model::Form* form = nullptr;
    Asset<Material> ownMaterial;
    std::vector<DrawList::KeptMesh> keptMeshes;  ///< The near ones, then the far ones.
};

}  // namespace kerbside
