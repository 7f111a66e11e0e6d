#pragma once

#include "engine/content/Template.h"

namespace kerbside {

/// A placeholder that puts a copy of a template beside itself when asked to, and stays.
class ReplacePrefab : public Component {
public:
    Template prefab;

    static void Describe(TypeInfo<ReplacePrefab>& type);

    /// A copy with the placeholder's parent, world position and rotation; none of no template.
    static Ref<SceneObject> PlaceCopy(const Template& source, const Transform& placeholder);
    void ReplaceObj() { PlaceCopy(prefab, GetTransform()); }
};

}  // namespace kerbside
