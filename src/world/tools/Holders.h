#pragma once

#include <vector>

#include "engine/scene/TypeInfo.h"

// Components without behaviour, with which designers mark objects or keep them together.
namespace kerbside {

class MultipleSavePrefab : public Component {
public:
    std::vector<Ref<SceneObject>> targetObjects;

    static void Describe(TypeInfo<MultipleSavePrefab>& type) {
        type.Field("targetObjects", &MultipleSavePrefab::targetObjects);
    }
};

class MultiplePrefabsManager : public Component {};
class qb_ObjectContainer : public Component {};
class Ball : public Component {};

}  // namespace kerbside
