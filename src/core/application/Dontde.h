#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps its object across scene loads.
class Dontde : public Component {
public:
    static void Describe(TypeInfo<Dontde>& type);

    /// Destroys every object named "Tree", at once.
    void sas();

    void OnStart() override;
};

}  // namespace kerbside
