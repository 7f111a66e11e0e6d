#pragma once

namespace kerbside {

class Model;
class Transform;

/// Gives a planted prop the colliders that its model marks, so that every copy of a model stops a
/// vehicle alike. Each is a child made from a template that says what it stops: `Scenery/Solid`
/// for what a vehicle meets, `Scenery/Foliage` for what only hides the view. The prop's scale
/// applies to them.
void FitColliders(Transform& prop, const Model& model);

}  // namespace kerbside
