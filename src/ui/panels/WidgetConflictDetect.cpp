/*
 * Switches, scales and moves interface items depending on whether certain panels are open. The
 * stack is checked every frame, but the look is applied only at the start and when the result
 * changes. The two flags hold the latest result and the one last applied.
 */
#include "ui/panels/WidgetConflictDetect.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/RectTransform.h"
#include "ui/panels/WidgetManager.h"

namespace kerbside {

void WidgetConflictDetect::Describe(TypeInfo<WidgetConflictDetect>& type) {
    using Self = WidgetConflictDetect;
    type.Field("conflictWidgets", &Self::conflictWidgets)
        .Field("requireTopWidget", &Self::requireTopWidget)
        .Field("setActiveItems", &Self::setActiveItems)
        .Field("setInverseActiveItems", &Self::setInverseActiveItems)
        .Field("scaleItems", &Self::scaleItems)
        .Field("availableStateScale", &Self::availableStateScale)
        .Field("unAvailableStateScale", &Self::unAvailableStateScale)
        .Field("positionItems", &Self::positionItems)
        .Field("availableStatePosition", &Self::availableStatePosition)
        .Field("unAvailableStatePosition", &Self::unAvailableStatePosition)
        .Property("CheckAvailable", &Self::CheckAvailable)
        .Method("SetState", Overload<bool>(&Self::SetState))
        .Method("SetScale", &Self::SetScale)
        .Method("SetPosition", &Self::SetPosition)
        .Method("SetState", Overload<>(&Self::SetState));
}

void WidgetConflictDetect::OnStart() {
    stateFlag = CheckAvailable();
    // Applied without comparing, so the first look does not depend on the flags' initial values.
    SetState();
}

void WidgetConflictDetect::OnFrame() {
    stateFlag = CheckAvailable();
    if (stateFlag != preStateFlag) SetState();
}

bool WidgetConflictDetect::CheckWidgetContainInList(const std::vector<WidgetName>& ids,
                                                    bool requireTopWidget) {
    // An empty list matches nothing, so the items then count as available.
    return std::ranges::any_of(
        ids, [&](WidgetName id) { return CheckIsTargetWidgetState(id, requireTopWidget); });
}

// With A beneath B on the stack, A matches only if requireTopWidget is false, while B matches
// either way. Without a stack nothing matches.
bool WidgetConflictDetect::CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget) {
    const auto stack = Zolvi::Widget::WidgetManager::Instance();
    return stack && (stack->CheckTopWidget(id) || (!requireTopWidget && stack->CheckWidget(id)));
}

bool WidgetConflictDetect::CheckAvailable() const {
    return !CheckWidgetContainInList(conflictWidgets, requireTopWidget);
}

void WidgetConflictDetect::SetState() {
    // Recorded with each application, or OnFrame would apply the look again every frame.
    preStateFlag = stateFlag;
    SetState(stateFlag);
}

// Leaves both flags untouched, so a state set directly from outside lasts until the checked state
// next changes.
void WidgetConflictDetect::SetState(bool flag) {
    for (const Ref<SceneObject>& item : setActiveItems) {
        if (item) item->SetActive(flag);
    }
    // Runs after the first loop, so an object in both lists ends up with the inverse state.
    for (const Ref<SceneObject>& item : setInverseActiveItems) {
        if (item) item->SetActive(!flag);
    }
    SetScale(flag ? availableStateScale : unAvailableStateScale);
    SetPosition(flag ? availableStatePosition : unAvailableStatePosition);
}

void WidgetConflictDetect::SetScale(Vec3 scale) {
    for (const Ref<RectTransform>& item : scaleItems) {
        if (item) item->SetLocalScale(scale);
    }
}

// The position replaces each item's own, so all items in the list get the same anchored position.
void WidgetConflictDetect::SetPosition(Vec3 position) {
    for (const Ref<RectTransform>& item : positionItems) {
        if (item) item->SetAnchoredPosition3D(position);
    }
}

}  // namespace kerbside
