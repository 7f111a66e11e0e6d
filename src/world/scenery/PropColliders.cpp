#include "world/scenery/PropColliders.h"

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"

namespace kerbside {
namespace {

/// Metres across, at least, of a solid on the ground: a thin fence met at speed would otherwise let
/// a vehicle pass through within one physics step.
constexpr float thinnest = 0.6f;

}  // namespace

void FitColliders(Transform& prop, const Model& model) {
    for (const ModelCollider& marked : model.Data().colliders) {
        const Template kind(marked.kind == ModelCollider::Foliage ? "Scenery/Foliage"
                                                                  : "Scenery/Solid");
        const Ref<SceneObject> child = Instantiate(kind, {prop, prop.Position(), prop.Rotation()});
        const auto collider = child ? child->GetComponent<Collider>() : nullptr;
        if (!collider) continue;

        const Vec3 low = marked.bounds.min, high = marked.bounds.max;
        collider->centre = (low + high) / 2.0f;
        collider->size = high - low;
        if (marked.kind != ModelCollider::Foliage) {
            collider->size.x = std::max(collider->size.x, thinnest);
            collider->size.z = std::max(collider->size.z, thinnest);
        }
        if (marked.kind == ModelCollider::Post) {
            collider->shape = Collider::Shape::Capsule;
            collider->radius = std::max({high.x - low.x, high.z - low.z, thinnest}) / 2;
            // Its lower cap goes into the ground, so that a bumper meets the straight side.
            collider->height = high.y - low.y + collider->radius;
            collider->centre.y -= collider->radius / 2;
        }
    }
}

}  // namespace kerbside
