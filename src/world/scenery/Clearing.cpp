/*
 * Only describes the rectangle's size; it clears nothing itself.
 */
#include "world/scenery/Clearing.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Clearing::Describe(TypeInfo<Clearing>& type) {
    type.Field("size", &Clearing::size);
}

}  // namespace kerbside
