/*
 * Keeps a shared list of the enabled anchors, so that effects can find a target by kind. Enabling
 * appends and disabling removes, which keeps the list in the order of enabling.
 */
#include "ui/rewards/FinalPosition.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void FinalPosition::Describe(TypeInfo<FinalPosition>& type) {
    type.Field("positionType", &FinalPosition::positionType);
}

Ref<FinalPosition> FinalPosition::GetFinalPosition(PositionType positionType) {
    // Walks from the back, so the latest enabled anchor of a kind wins and an earlier one takes
    // over once it is disabled.
    for (auto anchor = positionList->rbegin(); anchor != positionList->rend(); ++anchor) {
        if (*anchor && (*anchor)->positionType == positionType) return *anchor;
    }
    return nullptr;
}

Ref<Transform> FinalPosition::GetFWindow() {
    if (const auto anchor = GetFinalPosition(PositionType::FWindow)) return anchor->GetTransform();
    if (const auto named = FindObject("FWindow")) return named->GetTransform();
    return nullptr;
}

void FinalPosition::AddToList(Ref<FinalPosition> target) {
    if (std::ranges::count(*positionList, target) == 0) positionList->push_back(target);
}

void FinalPosition::RemoveFromList(Ref<FinalPosition> target) {
    std::erase(*positionList, target);
}

}  // namespace kerbside
