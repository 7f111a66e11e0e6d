/*
 * Replaces the land clips with the swimming one while Inwater is set.
 */
#include "world/animals/AnimalAINpcWater.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void AnimalAINpcWater::Describe(TypeInfo<AnimalAINpcWater>& type) {
    type.Base<AnimalAINpc>()
        .Field("swim", &AnimalAINpcWater::swim)
        .Field("Inwater", &AnimalAINpcWater::Inwater);
}

void AnimalAINpcWater::ShowGait(DinosaurStates gait) {
    const bool walking = gait == DinosaurStates::walk;
    const std::string& onLand = walking ? walkAni : run;
    // Swimming keeps the tempo of the gait, and running plays at the panic tempo too, not just
    // escaping.
    Show(Inwater ? swim : onLand, walking ? 1 : panicFactor);
}

}  // namespace kerbside
