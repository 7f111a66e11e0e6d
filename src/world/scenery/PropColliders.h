#pragma once

#include "engine/base/Resources.h"
#include "engine/content/Template.h"

namespace kerbside {

class Model;

/// Places a copy of `prop` that shows `model` at a scale, and gives it the colliders that say what
/// it stops. A collider on the prop's root is fitted round the whole model. Each collider that the
/// model marks becomes a child, made from a template that sets its layer: `Scenery/Solid` for what
/// a vehicle meets, `Scenery/Foliage` for what only hides the view. So every copy of a model stops
/// a vehicle alike.
Ref<SceneObject> PlantProp(const Template& prop, const Asset<Model>& model,
                           const Placement& placement, float scale);

/// Adds below `prop` the colliders that its model marks, fitted to its scale as it is now.
void FitColliders(Transform& prop, const Model& model);

}  // namespace kerbside
