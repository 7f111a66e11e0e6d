/*
 * Puts its object under another parent, by itself either at creation or at start, or whenever Init
 * is called. The hooks test the flag in opposite ways, so an unchanged flag lets only one of them
 * act.
 */
#include "world/placement/SetParent.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SetParent::Describe(TypeInfo<SetParent>& type) {
    type.Field("initInAwake", &SetParent::initInAwake)
        .Field("targetParent", &SetParent::targetParent)
        .Method("Init", &SetParent::Init);
}

void SetParent::Init() {
    GetTransform().SetParent(targetParent);
}

void SetParent::OnCreate() {
    if (initInAwake) Init();
}

void SetParent::OnStart() {
    if (!initInAwake) Init();
}

}  // namespace kerbside
