#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// A field's value as a file writes it on the object `from`: with paths in place of objects, names
/// in place of resources, and no defaults in a list of records. Throws ContentError for a reference
/// that no file can make.
Value WrittenField(Object& instance, const FieldInfo& field, const SceneObject& from);

/// The step of a path that leads from a parent to this child: its name, or "Cone#2" for the second
/// child of that name.
std::string StepTo(const Transform& child);

}  // namespace kerbside
