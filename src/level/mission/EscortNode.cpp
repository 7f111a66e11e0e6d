/*
 * Runs the stops where a dignitary and two guards board a vehicle or leave it. EscortNode stores
 * the three places as text, creates the people and holds the steps that both stops share. The
 * boarding stop records its people in the vehicle's BusRoadInfo and the dignitary's index in the
 * preferences. The leaving stop takes the recorded people if there are any, and otherwise creates
 * an escort from the stored index. `getInList` is ordered by Member throughout, so its entries can
 * be indexed by role.
 */
#include "level/mission/EscortNode.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "level/mission/BusRoadInfo.h"
#include "ui/tweens/UITween.h"
#include "world/people/NPCPersonControl.h"

namespace kerbside {

namespace {

Ref<NPCPersonControl> CreatePerson(const Template& figure, const Transform& place,
                                   Ref<Transform> parent = {}) {
    return Instantiate(figure, {parent, place.Position(), place.Rotation()})
        ->GetComponent<NPCPersonControl>();
}

}  // namespace

void EscortNode::Describe(TypeInfo<EscortNode>& type) {
    type.Base<GetOnBusNode>()
        .Field("presentPrefabs", &EscortNode::presentPrefabs)
        .Field("guardPrefab", &EscortNode::guardPrefab)
        .Field("guardPrefab_Follow", &EscortNode::guardPrefab_Follow)
        .Field("guardPrefab_Driver", &EscortNode::guardPrefab_Driver)
        .Field("presentPeople", &EscortNode::presentPeople)
        .Field("guardPeople1", &EscortNode::guardPeople1)
        .Field("guardPeople2", &EscortNode::guardPeople2)
        .Field("positionAndAngles", &EscortNode::positionAndAngles)
        .Method("SetPosition", &EscortNode::SetPosition);
}

void EscortNode::GetExData() {
    savepositions.clear();
    for (const Member member : {Dignitary, FirstGuard, SecondGuard}) {
        savepositions.push_back(PlaceOf(member)->Position());
        savepositions.push_back(PlaceOf(member)->Angles());
    }
    // The base call has to come before RegisterValue, because it empties `dataList`.
    GetOnBusNode::GetExData();
    positionAndAngles = SerializeVector3Array(savepositions);
    RegisterValue(positionAndAngles, "positionAndAngles");
}

void EscortNode::SetExData(const ExData& list) {
    // The base call fills `positionAndAngles` from the list, and SetPosition then reads it.
    GetOnBusNode::SetExData(list);
    SetPosition();
}

void EscortNode::SetPosition() {
    // Without stored text the three places stay where they are.
    if (positionAndAngles.empty()) return;
    savepositions = DeserializeVector3Array(positionAndAngles);
    // Each member takes a position followed by its angles, so SecondGuard, the third, uses vectors
    // 4 and 5.
    if (savepositions.size() != 6) throw std::invalid_argument("an escort's places take 6 vectors");
    for (const Member member : {Dignitary, FirstGuard, SecondGuard}) {
        PlaceOf(member)->SetPose(savepositions[2 * member],
                                 FromAngles(savepositions[2 * member + 1]));
    }
}

Ref<Transform> EscortNode::PlaceOf(Member member) const {
    return std::array{presentPeople, guardPeople1, guardPeople2}[member];
}

// With a place given, all three are created there; otherwise each is created at its own. An index
// outside `presentPrefabs` throws.
void EscortNode::CreateEscort(int dignitary, Ref<Transform> place) {
    const std::array figures{presentPrefabs.at(dignitary), guardPrefab_Follow, guardPrefab_Driver};
    getInList.clear();
    for (const Member member : {Dignitary, FirstGuard, SecondGuard}) {
        getInList.push_back(CreatePerson(figures[member], *(place ? place : PlaceOf(member))));
    }
}

void EscortNode::BeginStop(const SceneObject& parkCube) {
    UITween::HideTween("MobileControl");
    HoldVehicle(parkCube);
    ShowExtraGuards();
}

// The record stays with the vehicle, so a later stop can find the same people aboard.
void EscortNode::RecordEscort() {
    info->nowPresent = getInList[Dignitary];
    info->nowGuard1 = getInList[FirstGuard];
    info->nowGuard2 = getInList[SecondGuard];
}

void EscortNode::OpenDoor() {
    UITween::ShowTween("OpenBusDoor");
    PerRun<Audio>().Play("Door");
}

// The extra guards are created at the vehicle's first stop and only shown again at later ones.
// Their parent is the vehicle's root, so they move with it.
void EscortNode::ShowExtraGuards() {
    for (const Ref<NPCPersonControl>& guard : info->NPCs) guard->GetObject().SetActive(true);
    if (!info->NPCs.empty()) return;
    for (const Ref<Transform>& place : info->NPCPosition) {
        info->NPCs.push_back(CreatePerson(guardPrefab, *place, info->GetTransform().Root()));
    }
}

void EscortNode::HideExtraGuards() {
    for (const Ref<NPCPersonControl>& guard : info->NPCs) guard->GetObject().SetActive(false);
}

void PresidentGetOnCar::CreatePeople() {
    random = Random::Range(0, static_cast<int>(presentPrefabs.size()));
    // Lets PresidentGetOffCar create the same figure when no escort is recorded on the vehicle.
    Preferences::SetInt(dignitaryKey, random);
    CreateEscort(random);
}

void PresidentGetOnCar::ParkOK(Ref<SceneObject> obj) {
    BeginStop(*obj);
    RecordEscort();
    WalkIn(Dignitary);
    // The guards follow together, `nextPeopleTime` after the dignitary sets off.
    tween::DelayedCall(this, nextPeopleTime, [this] {
        WalkIn(FirstGuard);
        WalkIn(SecondGuard);
    });
}

void PresidentGetOnCar::WalkIn(Member member) {
    const Ref<NPCPersonControl> person = getInList[member];
    person->WalkToTarget(info->list, {}, Guarded([this, member, person] {
                             if (member == Dignitary) OpenDoor();
                             person->GetOnCarOver();
                             // From here on the person is carried along by the vehicle.
                             // PresidentGetOffCar undoes this before anyone walks out.
                             person->GetTransform().SetParent(info->GetTransform().Root());
                             // Only the second guard's walk ends the stop, so AllWalkOver is
                             // called once and not three times.
                             if (member != SecondGuard) return;
                             tween::DelayedCall(this, 1, [this] {
                                 AllWalkOver();
                                 HideExtraGuards();
                             });
                         }));
}

void PresidentGetOffCar::ParkOK(Ref<SceneObject> obj) {
    BeginStop(*obj);
    if (info->nowPresent) {
        getInList = {info->nowPresent, info->nowGuard1, info->nowGuard2};
    } else {
        // The preference outlives versions of the game, and their lists of dignitaries.
        star_num =
            WrapIndex(Preferences::GetInt(dignitaryKey), static_cast<int>(presentPrefabs.size()));
        // The last point of the way in lies inside the vehicle, so the new escort starts there as
        // if it had ridden along.
        CreateEscort(star_num, info->list.back());
        RecordEscort();
    }
    // All three are hidden and detached first. WalkOut then shows each one in turn, and the
    // vehicle no longer carries them.
    for (const Ref<NPCPersonControl>& person : getInList) {
        person->GetObject().SetActive(false);
        person->GetTransform().SetParent(nullptr);
    }

    WalkOut(Dignitary);
    tween::DelayedCall(this, nextPeopleTime, [this] { WalkOut(FirstGuard); });
    tween::DelayedCall(this, 2 * nextPeopleTime, [this] { WalkOut(SecondGuard); });
    // The end goes by the clock and not by arrivals. With a `nextPeopleTime` of 2, people set off
    // at 0, 2 and 4, and the stop ends at 6.
    tween::DelayedCall(this, 3 * nextPeopleTime, [this] {
        HideExtraGuards();
        AllWalkOver();
    });
}

void PresidentGetOffCar::WalkOut(Member member) {
    const Ref<NPCPersonControl> person = getInList[member];
    // The way in needs at least two points. With fewer, the unsigned subtraction wraps round and
    // `at` throws.
    const Ref<Transform> doorstep = info->list.at(info->list.size() - 2);
    person->GetObject().SetActive(true);
    person->WalkToTarget({doorstep, PlaceOf(member)}, {}, Guarded([this, member, person] {
                             if (member == Dignitary) OpenDoor();
                             person->GetOffCarOver();
                         }));
}

}  // namespace kerbside
