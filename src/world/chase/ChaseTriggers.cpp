/*
 * Turns colliders entering trigger volumes into steps of the chase. Some triggers steer a thief
 * through his normalRobberMove, by setting him off, sending him on or ending his run; the others
 * answer the player's vehicle by revealing a decoy or posting a notification.
 */
#include "world/chase/ChaseTriggers.h"

#include "core/NotificationCenter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeInfo.h"
#include "world/chase/normalRobberMove.h"

namespace kerbside {

void ThiefRoadPoint::Describe(TypeInfo<ThiefRoadPoint>& type) {
    type.Field("index", &ThiefRoadPoint::index);
}

void ThiefRoadPoint::OnTriggerEnter(Collider& other) {
    // Counts up instead of taking over `index`, so the points have to be crossed in order and once
    // each: entering the same one twice would skip a point.
    if (other.Tag() == "Thief") ++other.GetComponent<normalRobberMove>()->RoadPointsIndex;
}

void carchek::Describe(TypeInfo<carchek>& type) {
    type.Field("move", &carchek::move).Method("CheckCar", &carchek::CheckCar);
}

void carchek::OnTriggerEnter(Collider& other) {
    if (other.Tag() == "Player") CallAfter("CheckCar", 0.1f);
}

void carchek::CheckCar() {
    move->Flee();
}

void dollheck::Describe(TypeInfo<dollheck>& type) {
    type.Field("doll", &dollheck::doll)
        .Field("thief1", &dollheck::thief1)
        .Field("thief2", &dollheck::thief2);
}

void dollheck::OnStart() {
    doll->SetActive(false);
}

void dollheck::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "Player") return;
    doll->SetActive(true);
    thief1->SetEnabled(false);
    thief2->SetEnabled(false);
}

void TargetThiefCheck::Describe(TypeInfo<TargetThiefCheck>& type) {
    type.Field("thief", &TargetThiefCheck::thief);
}

void TargetThiefCheck::OnTriggerEnter(Collider& other) {
    // Compares the object, not the tag, so other thieves can pass through without ending their
    // runs.
    if (thief == Ref(other.GetObject())) thief->GetComponent<normalRobberMove>()->CheckTarget();
}

void EndTriger::OnTriggerEnter(Collider& other) {
    if (other.Tag() != "Player") return;
    NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete");
}

}  // namespace kerbside
