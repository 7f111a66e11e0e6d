/*
 * Makes one plot from the parent, its own transform and the folder, then plants every planting
 * there in list order.
 */
#include "world/scenery/Dressing.h"

#include "engine/scene/TypeInfo.h"
#include "world/scenery/Plot.h"

namespace kerbside {

void Dressing::Describe(TypeInfo<Dressing>& type) {
    type.Field("folder", &Dressing::folder).Field("plantings", &Dressing::plantings);
}

void Dressing::OnStart() {
    Plot plot(*GetTransform().Parent(), GetTransform(), folder);
    for (const Planting& planting : plantings) plot.Plant(planting);
}

}  // namespace kerbside
