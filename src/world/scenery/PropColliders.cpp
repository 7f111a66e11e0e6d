#include "world/scenery/PropColliders.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

namespace kerbside {
namespace {

/// Metres across, at least, of a solid in the world: a thin fence met at speed would otherwise let
/// a vehicle pass through within one physics step.
constexpr float thinnest = 0.6f;
/// Metres up to which a solid on the ground reaches at least. One that stood just above a vehicle's
/// underside would be a ramp that lifted it.
constexpr float lowest = 1.2f;
/// Metres up to which a thin post on the ground stops a vehicle. Were it pushed aside higher up, a
/// tall vehicle grazing a tree at speed would lean over as its tyres held the ground.
constexpr float postHeight = 2;
/// Metres across from which a post is a column of rock or stone, which stops a vehicle all the way
/// up.
constexpr float thickPost = 1.5f;

}  // namespace

void FitColliders(Transform& prop, const Model& model) {
    const Vec3 scale = glm::abs(prop.Scale());
    const float across = thinnest / std::max({scale.x, scale.z, 1e-3f});
    for (const ModelCollider& marked : model.Data().colliders) {
        const Template kind(marked.kind == ModelCollider::Foliage ? "Scenery/Foliage"
                                                                  : "Scenery/Solid");
        const Ref<SceneObject> child = Instantiate(kind, {prop, prop.Position(), prop.Rotation()});
        const auto collider = child ? child->GetComponent<Collider>() : nullptr;
        if (!collider) continue;

        const Vec3 low = marked.bounds.min;
        Vec3 high = marked.bounds.max;
        const bool isThinPost = marked.kind == ModelCollider::Post && low.y <= 0 &&
                                std::max(high.x - low.x, high.z - low.z) * scale.x < thickPost;
        if (isThinPost) high.y = std::min(high.y, postHeight / scale.y);
        if (marked.kind != ModelCollider::Foliage && low.y <= 0) {
            high.y = std::max(high.y, lowest / scale.y);
        }
        collider->centre = (low + high) / 2.0f;
        collider->size = high - low;
        if (marked.kind != ModelCollider::Foliage) {
            collider->size.x = std::max(collider->size.x, across);
            collider->size.z = std::max(collider->size.z, across);
        }
        const float radius = std::max({high.x - low.x, high.z - low.z, across}) / 2;
        // A squat round thing would make a ball that a vehicle could climb, so it keeps its box.
        if (marked.kind == ModelCollider::Post && high.y - low.y >= 2 * radius) {
            collider->shape = Collider::Shape::Capsule;
            collider->radius = radius;
            // Its lower cap goes into the ground, so that a bumper meets the straight side.
            collider->height = high.y - low.y + collider->radius;
            collider->centre.y -= collider->radius / 2;
        }
    }
}

Ref<SceneObject> PlantProp(const Template& prop, const Asset<Model>& model,
                           const Placement& placement, float scale) {
    const Ref<SceneObject> copy = Instantiate(prop, placement);
    if (!copy) return nullptr;
    copy->GetTransform().SetLocalScale(Vec3(scale));
    if (const auto renderer = copy->GetComponent<MeshRenderer>()) renderer->SetModel(model);
    if (const auto collider = copy->GetComponent<Collider>()) {
        collider->centre = model->Whole().bounds.Centre();
        collider->size = model->Whole().bounds.Size();
    }
    FitColliders(copy->GetTransform(), *model);
    return copy;
}

}  // namespace kerbside
