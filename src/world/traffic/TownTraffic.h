#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/spline/Polyline.h"

namespace kerbside {

/// Puts cars on the streets of the tiles below it. Each goes round one block with the kerb on its
/// right, so no two ever cross.
class TownTraffic : public Component {
public:
    std::vector<Template> cars;  ///< Taken in turn; each has a Motorist.
    float spacing = 200;         ///< Metres between the cars of a circuit, roughly.

    static void Describe(TypeInfo<TownTraffic>& type);

    void OnStart() override;

    /// The lane beside each kerb of each tile, in the world.
    std::vector<Polyline> Stretches() const;
    /// Whether it leaves its tile by the street that it came in by.
    static bool IsDeadEnd(const Polyline& stretch);
    /// The lane round each block, and the one round the whole town. They pass dead ends by.
    std::vector<Polyline> Circuits() const;
};

}  // namespace kerbside
