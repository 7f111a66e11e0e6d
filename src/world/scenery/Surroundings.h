#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Fills the free cells that touch the tiles below it with land that has no road.
class Surroundings : public Component {
public:
    Template land;

    static void Describe(TypeInfo<Surroundings>& type);

    /// Also for a road that has grown: land makes way for the new tiles.
    void Fill();

    void OnStart() override { Fill(); }

private:
    std::vector<Ref<SceneObject>> lands;
};

}  // namespace kerbside
