/*
 * On start, schedules the destruction of the whole object, not just this component, after
 * dalaySecond.
 */
#include "ui/utilities/DelayDistroy.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void DelayDistroy::Describe(TypeInfo<DelayDistroy>& type) {
    type.Field("dalaySecond", &DelayDistroy::dalaySecond);
}

void DelayDistroy::OnStart() {
    DestroyAfter(GetObject(), dalaySecond);
}

}  // namespace kerbside
