/*
 * Takes objects into a group and passes a skin number down to the ItemSkin components in it.
 * Membership is nothing but being below the group in the hierarchy, so there is no list to keep in
 * step, and ChangeSkins looks the members up afresh on each call.
 */
#include "world/tools/qb_Group.h"

#include "engine/scene/TypeInfo.h"
#include "world/tools/ItemSkin.h"

namespace kerbside {

// ChangeSkins is not described; the Creart methods stand in for it with fixed numbers.
void qb_Group::Describe(TypeInfo<qb_Group>& type) {
    type.Field("groupName", &qb_Group::groupName)
        .Field("visible", &qb_Group::visible)
        .Field("frozen", &qb_Group::frozen)
        .Method("AddObject", &qb_Group::AddObject)
        .Method("Creart0", &qb_Group::Creart0)
        .Method("Creart1", &qb_Group::Creart1)
        .Method("Creart2", &qb_Group::Creart2)
        .Method("Creart3", &qb_Group::Creart3)
        .Method("Hide", &qb_Group::Hide)
        .Method("Show", &qb_Group::Show)
        .Method("Freeze", &qb_Group::Freeze)
        .Method("UnFreeze", &qb_Group::UnFreeze)
        .Method("CleanUp", &qb_Group::CleanUp);
}

void qb_Group::AddObject(Ref<SceneObject> newObject) {
    if (newObject) newObject->GetTransform().SetParent(GetTransform());
}

void qb_Group::ChangeSkins(int index) {
    for (const Ref<ItemSkin>& placeholder : GetComponentsInChildren<ItemSkin>()) {
        if (placeholder) placeholder->ChangeSkin(index);
    }
}

}  // namespace kerbside
