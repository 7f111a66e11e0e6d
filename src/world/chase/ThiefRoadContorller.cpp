/*
 * Keeps the thieves of a chase together so that they can be switched as a group. Enlist fills
 * `Robbers` and `CarChecks` side by side, and the public switches pass over one list or the other.
 */
#include "world/chase/ThiefRoadContorller.h"

#include "engine/animation/Figure.h"
#include "engine/scene/TypeInfo.h"
#include "world/chase/normalRobberMove.h"

namespace kerbside {

void ThiefRoadContorller::Describe(TypeInfo<ThiefRoadContorller>& type) {
    type.Field("Robbers", &ThiefRoadContorller::Robbers)
        .Field("CarChecks", &ThiefRoadContorller::CarChecks)
        .Method("OpenAll", &ThiefRoadContorller::OpenAll)
        .Method("CloseAll", &ThiefRoadContorller::CloseAll)
        .Method("StopallRobbers", &ThiefRoadContorller::StopallRobbers)
        .Method("RunAllRobbers", &ThiefRoadContorller::RunAllRobbers);
}

void ThiefRoadContorller::OnCreate() {
    _instance = this;
    // Empties the list before refilling it, because Enlist appends to the same vector and would
    // otherwise upset the loop. Thieves set beforehand get their check triggers this way.
    for (const Ref<normalRobberMove>& robber : std::exchange(Robbers, {})) Enlist(robber);
}

void ThiefRoadContorller::Enlist(Ref<normalRobberMove> robber) {
    Robbers.push_back(robber);
    CarChecks.push_back(robber->GetObject().FindChild("CarCheck"));
}

void ThiefRoadContorller::SetChecksActive(bool active) {
    for (const Ref<SceneObject>& check : CarChecks) check->SetActive(active);
}

void ThiefRoadContorller::SetRobbersRunning(bool going) {
    for (const Ref<normalRobberMove>& robber : Robbers) {
        // Restores the speed saved at the thief's start, so a later change to `moveSpeed` does not
        // outlast a stop.
        robber->moveSpeed = going ? robber->oldSpeed : 0;
        for (const Ref<Figure>& figure : robber->GetComponentsInChildren<Figure>()) {
            figure->SetEnabled(going);
        }
    }
}

}  // namespace kerbside
