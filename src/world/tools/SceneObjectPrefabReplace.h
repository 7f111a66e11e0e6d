#pragma once

#include "engine/content/Template.h"

namespace kerbside {

class SceneObjectPrefabList;

/// A designer's means of swapping an object for a copy of a template.
class SceneObjectPrefabReplace : public Component {
public:
    Template targetPrefab;
    Ref<SceneObjectPrefabList> prefabList;  ///< Asked by the object's name, without a target.
    bool usePrefabName = false;             ///< The copy keeps its own name.
    bool ignoreLocalScale = false;          ///< The copy keeps its own scale.

    static void Describe(TypeInfo<SceneObjectPrefabReplace>& type);

    /// Gives `target` the place of `source`, among its siblings and in space.
    static void CopyTransformInfo(const Transform& source, Transform& target, bool usePrefabName,
                                  bool ignoreLocalScale);
    /// Does nothing when there is no template for the object.
    void Swap(Ref<SceneObject> original);
};

}  // namespace kerbside
