#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// When it starts, lets a few of some alternatives survive.
class RandomDestroy : public Component {
public:
    int keepCount = 0;
    std::vector<Ref<SceneObject>> targetList;  ///< The survivors are taken off it.

    static void Describe(TypeInfo<RandomDestroy>& type);

    void RandomDestroyObject();

    void OnStart() override { RandomDestroyObject(); }
};

}  // namespace kerbside
