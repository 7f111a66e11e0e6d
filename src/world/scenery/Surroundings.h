#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// When it starts, fills the free cells that touch the tiles below it with land that has no road.
class Surroundings : public Component {
public:
    Template land;

    static void Describe(TypeInfo<Surroundings>& type);

    void OnStart() override;
};

}  // namespace kerbside
