/*
 * Publishes the fields of a planting under fixed names. The calls chain because each one hands
 * back something that takes the next field. The values are read by `Plot`, which draws its random
 * choices within them.
 */
#include "world/scenery/Planting.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Planting::Describe(TypeInfo<Planting>& type) {
    type.Field("models", &Planting::models)
        .Field("prop", &Planting::prop)
        .Field("offset", &Planting::offset)
        .Field("spread", &Planting::spread)
        .Field("count", &Planting::count)
        .Field("every", &Planting::every)
        .Field("gap", &Planting::gap)
        .Field("start", &Planting::start)
        .Field("chance", &Planting::chance)
        .Field("turn", &Planting::turn)
        .Field("scale", &Planting::scale)
        .Field("fade", &Planting::fade)
        .Field("footprint", &Planting::footprint);
}

}  // namespace kerbside
