#include "world/chase/ThiefRoadContorller.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void ThiefRoadContorller::Describe(TypeInfo<ThiefRoadContorller>& type) {
    type.Field("CarChecks", &ThiefRoadContorller::CarChecks)
        .Method("OpenAll", &ThiefRoadContorller::OpenAll);
}

void ThiefRoadContorller::OpenAll() {
    for (const Ref<SceneObject>& check : CarChecks) check->SetActive(true);
}

}  // namespace kerbside
