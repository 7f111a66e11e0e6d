/*
 * Places a passenger object on its route and, for a pair, plays the boarding. `WalkToTarget`
 * starts a tween that ends in `Board`, which after a delay calls `FinishBoarding`, and that posts
 * "BusPeopleGoInOver". An animator on the object itself marks a lone figure, which is placed and
 * turned but not walked.
 */
#include "world/people/DancePeople.h"

#include "core/NotificationCenter.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void DancePeople::Describe(TypeInfo<DancePeople>& type) {
    type.Field("walkPoints", &DancePeople::walkPoints)
        .Field("walkToTarget", &DancePeople::walkToTarget)
        .Field("police", &DancePeople::police)
        .Field("people", &DancePeople::people)
        .Field("swat", &DancePeople::swat)
        .Method("Init", &DancePeople::Init)
        .Method("OnWalkOver3", &DancePeople::OnWalkOver3)
        .Method("SetSpeed", &DancePeople::SetSpeed)
        .Method("PlayDance", &DancePeople::PlayDance);
}

void DancePeople::OnStart() {
    swat = GetComponent<Animator>();
    // `WalkToTarget` and `OnWalkOver3` do not wait for this; they call `Init` themselves.
    if (!swat) CallAfter("Init", 0.1f);
}

void DancePeople::Init() {
    // Until "police" is found each call searches again; after that calls cost nothing.
    if (police) return;
    // By animator, because a placeholder of the same name lingers to the end of its frame.
    for (const Ref<Animator>& figure : GetComponentsInChildren<Animator>(Inactive::Include)) {
        if (figure->Name() == "police") police = figure;
        if (figure->Name() == "people") people = figure;
    }
}

void DancePeople::WalkToTarget(std::vector<Ref<Transform>> points, bool startWalk) {
    // Missing points go before the count: a point, a gap and a point still make a walk, while a
    // point and a gap do not, and the earlier `walkPoints` stay.
    std::erase(points, nullptr);
    if (points.size() < 2) return;
    walkPoints = std::move(points);
    Init();

    Transform& transform = GetTransform();
    for (const Ref<Transform>& point : walkPoints) {
        // This moves the point objects themselves, not copies. With everything at one height,
        // `LookAt` below does not tilt the pair.
        point->SetPosition(Flat(point->Position()) + axis::up * transform.Position().y);
    }
    transform.SetPosition(walkPoints[0]->Position());
    transform.LookAt(walkPoints[1]->Position());
    for (const Ref<Animator>& figure : {police, people}) {
        if (figure) figure->GetTransform().SetLocalRotation({});
    }
    if (!startWalk) return;

    walkToTarget = true;
    // A lone figure stops here, though `walkToTarget` is already true.
    if (swat) return;
    for (const Ref<Animator>& figure : {police, people}) {
        if (figure) figure->Play("IdleWalk");
    }
    // The duration is fixed, so the pace depends on the distance. Points after the second are not
    // walked to.
    tween::Position(transform, walkPoints[1]->Position(), 2)
        .Eased(Ease::Linear)
        .OnComplete(this, [this] { Board(); });
}

void DancePeople::Board() {
    PerRun<Audio>().Play("Door");
    if (police) police->CrossFade("IdleStand", 0.5f);
    // The passenger sinks by one unit over 2 seconds, but is hidden after 0.5, so at normal game
    // speed only about a quarter of the way shows.
    if (people)
        tween::Position(people->GetTransform(), -axis::up, 2).Relative().Eased(Ease::Linear);
    tween::DelayedCall(this, 0.5f, [this] { FinishBoarding(); }).Unscaled(false);
}

void DancePeople::FinishBoarding() {
    if (people) people->GetObject().SetActive(false);
    const Ref<Transform> stop = GetTransform().Parent();
    if (const Ref<Transform> bay = stop ? stop->Find("ParkArea") : nullptr) {
        bay->GetObject().SetActive(false);
    }
    // This is posted even if the passenger or the "ParkArea" was not there, so listeners still
    // hear that boarding is over.
    NotificationCenter::DefaultCenter()->PostNotification(this, "BusPeopleGoInOver");
}

void DancePeople::OnWalkOver3() {
    Init();
    if (police) police->GetObject().SetActive(false);
}

void DancePeople::SetSpeed() {
    if (swat) swat->speed = 1;
}

}  // namespace kerbside
