#pragma once

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "world/scenery/SceneMaterials.h"

namespace kerbside {

class GDESceneDataData;

/// Gives its scene the look of the player's environment as soon as it is created.
class SceneChanger : public Component {
public:
    /// The current environment's skin, 0 to 3. It outlasts the scene.
    static inline RunLocal<int> index;

    /// The set that renderers use, followed by one set for each skin to copy into it.
    std::vector<SceneMaterials> usedmaterials;
    // Without such sets, these get the textures that the environment's record names.
    Asset<Material> road;
    Asset<Material> cliff;
    Asset<Material> two;
    Asset<Material> ground;
    Asset<Material> bottom;

    std::shared_ptr<GDESceneDataData> data;
    int targetIndex = 0;  ///< The skin that this one applies.

    static void Describe(TypeInfo<SceneChanger>& type);

    /// Deactivates those of the object's children "0" to "3" that are not the current skin's. An
    /// object without a child "0" stays as it is.
    static void ShowVariant(SceneObject& object);

    void ReloadSceneData();
    void FreashScene();
    /// Applies an `index` that was set by hand.
    void TestCHangeScene();

    void OnCreate() override { ReloadSceneData(); }
};

}  // namespace kerbside
