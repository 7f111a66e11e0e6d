/*
 * Drives a mission as a tree of steps held in the scene's own hierarchy. MissionStart marks a step
 * active and may start its children; MissionComplete ends it, may complete the parent, and passes
 * control to a sibling through MissionJump. All of it runs as nested calls, so by the time a start
 * returns, the step and several after it may be over. The object's name shows the state of its
 * step.
 */
#include "level/mission/MissionNode.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

namespace {

Ref<MissionNode> NodeOn(Ref<Transform> transform) {
    return transform ? transform->GetComponent<MissionNode>() : nullptr;
}

// A child that is null or has no MissionNode starts nothing, and the chain ends there.
void StartChild(const Transform& parent, int index) {
    if (const Ref<MissionNode> node = NodeOn(parent.Child(index))) node->MissionStart();
}

}  // namespace

void MissionNode::Describe(TypeInfo<MissionNode>& type) {
    type.Base<EasyPrefabExData>()
        .Field("nodeName", &MissionNode::nodeName)
        .Field("isParent", &MissionNode::isParent)
        .Field("isParallel", &MissionNode::isParallel)
        .Field("isAutoComplete", &MissionNode::isAutoComplete)
        .Field("isCompleteParent", &MissionNode::isCompleteParent)
        .Field("jumpType", &MissionNode::jumpType)
        .Field("JumpTo", &MissionNode::JumpTo)
        .Property("isActive", &MissionNode::isActive)
        .Method("MissionInit", &MissionNode::MissionInit)
        .Method("MissionStart", &MissionNode::MissionStart)
        .Method("MissionComplete", &MissionNode::MissionComplete)
        .Method("MissionJump", &MissionNode::MissionJump);
}

void MissionNode::GetExData() {
    EasyPrefabExData::GetExData();
    // Taken from the object before the values are registered, so that the current name is the one
    // stored.
    nodeName = Name();
    RegisterValue(jumpType, "jumpType");
    RegisterValue(JumpTo, "JumpTo");
    RegisterValue(isParent, "isParent");
    RegisterValue(isParallel, "isParallel");
    RegisterValue(isAutoComplete, "isAutoComplete");
    RegisterValue(isCompleteParent, "isCompleteParent");
    RegisterValue(nodeName, "nodeName");
}

void MissionNode::SetExData(const ExData& list) {
    EasyPrefabExData::SetExData(list);
    for (const EasyPrefabsStringData& entry : list) {
        if (entry.Name != "jumpType") continue;
        // A value that does not parse leaves the jump type as it was.
        jumpType = ParseEnum<JumpType>(entry.value).value_or(jumpType);
    }
}

void MissionNode::MissionInit() {
    GetObject().SetName(nodeName);
}

void MissionNode::MissionStart() {
    // Set before the children start, because one of them may complete this step within the loop.
    isActive = true;
    GetObject().SetName(nodeName + "--Running...");
    if (isParent) {
        const Transform& self = GetTransform();
        // With four children, a parallel parent starts 0 to 3; otherwise it starts child 0 alone,
        // and that child's jump leads to the others.
        for (int i = 0; i < (isParallel ? self.ChildCount() : 1); ++i) StartChild(self, i);
    }
    if (isAutoComplete) MissionComplete();
}

void MissionNode::MissionComplete() {
    GetObject().SetName(nodeName + "--Done");
    isActive = false;
    const Ref<MissionNode> parent = NodeOn(GetTransform().Parent());
    // The parent completes, and makes its own jump, before this step makes its jump. The jump
    // below follows in either case.
    if (isCompleteParent && parent) parent->MissionComplete();
    MissionJump();
}

void MissionNode::MissionJump() {
    const Ref<Transform> parent = GetTransform().Parent();
    if (!parent) return;
    const int index = GetTransform().SiblingIndex();
    // From sibling 2, NEXT starts 3 and BACK starts 1, while JUMP takes JumpTo whatever this
    // step's own index is.
    switch (jumpType) {
        case JumpType::NEXT: return StartChild(*parent, index + 1);
        case JumpType::BACK: return StartChild(*parent, index - 1);
        case JumpType::JUMP: return StartChild(*parent, JumpTo);
    }
}

}  // namespace kerbside
