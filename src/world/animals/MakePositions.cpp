/*
 * Creates a group of animals at distinct markers and switches them on and off together. A flying
 * group is created at start and left stopped, with each animal waiting for its isStartAI to be set
 * elsewhere. Other groups wait for a caller to run setRandomDinosaur and then setStartAI. The
 * remaining operations create, drop and clear the markers that both placement and roaming use.
 */
#include "world/animals/MakePositions.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "world/animals/DinosaurAINpc.h"
#include "world/placement/OnTerrain.h"

namespace kerbside {

void MakePositions::Describe(TypeInfo<MakePositions>& type) {
    type.Field("positions", &MakePositions::positions)
        .Field("npsNum", &MakePositions::npsNum)
        .Field("NPCS", &MakePositions::NPCS)
        .Field("waterNpcs", &MakePositions::waterNpcs)
        .Field("isFlyNpc", &MakePositions::isFlyNpc)
        .Field("isWaterNpc", &MakePositions::isWaterNpc)
        .Field("randomPosition", &MakePositions::randomPosition)
        .Field("num", &MakePositions::num)
        .Field("region", &MakePositions::region)
        .Field("layer", &MakePositions::layer)
        .Field("npcs", &MakePositions::npcs)
        .Field("hasCreate", &MakePositions::hasCreate)
        .Method("setRandomDinosaur", &MakePositions::setRandomDinosaur)
        .Method("setFlyStartAi", &MakePositions::setFlyStartAi)
        .Method("setStartAI", &MakePositions::setStartAI)
        .Method("makePositions", &MakePositions::makePositions)
        .Method("setOnterrain", &MakePositions::setOnterrain)
        .Method("clearPositions", &MakePositions::clearPositions)
        .Method("setSelfOnTerrain", &MakePositions::setSelfOnTerrain);
}

void MakePositions::OnStart() {
    if (!isFlyNpc) return;
    setRandomDinosaur();
    setFlyStartAi();
}

void MakePositions::setRandomDinosaur() {
    std::vector<Ref<Transform>> free;
    // Work on a copy, because places are struck off as they are taken while positions must stay
    // whole for roaming.
    copyLists(free, positions);
    std::erase(free, nullptr);
    // npsNum limits the attempts: with 5 wanted and 3 places, at most 3 animals appear. An attempt
    // without a template is spent but uses no place.
    for (int i = 0; i < npsNum && !free.empty(); ++i) {
        const Template kind = ChooseAnimal();
        if (!kind) continue;
        const Ref<Transform> place = Random::Pick(free);
        // This removes every entry equal to the place, so a marker listed twice still receives one
        // animal.
        std::erase(free, place);
        const Ref<SceneObject> animal = Instantiate(kind, {.position = place->Position()});
        if (!animal) continue;
        // Each animal may roam to all the positions, not just the one where it was created.
        animal->GetComponent<DinosaurAINpc>()->wantPositions = positions;
        npcs.push_back(animal);
    }
    // This is set even if no animal could be created, so a caller that checks it will not try
    // again.
    hasCreate = true;
}

Template MakePositions::ChooseAnimal() const {
    constexpr size_t flier = 8;
    // A list too short for this index gives an empty template, which setRandomDinosaur skips.
    if (isFlyNpc) return flier < NPCS.size() ? NPCS[flier] : Template();
    return Random::Pick(isWaterNpc ? waterNpcs : NPCS);
}

void MakePositions::setFlyStartAi() {
    Direct(false, DinosaurStates::run);
}

void MakePositions::setStartAI(bool isstart) {
    if (isFlyNpc) return;
    // Direct also removes animals that are gone, so the loop below needs no null check.
    Direct(isstart, DinosaurStates::walk);
    for (const Ref<SceneObject>& animal : npcs) animal->SetActive(isstart);
}

void MakePositions::Direct(bool going, DinosaurStates state) {
    std::erase(npcs, nullptr);
    for (const Ref<SceneObject>& animal : npcs) {
        const Ref<DinosaurAINpc> mind = animal->GetComponent<DinosaurAINpc>();
        mind->isStartAI = going;
        // The state is written on stopping as well, replacing whatever the animal was doing.
        mind->state = state;
    }
}

void MakePositions::copyLists(std::vector<Ref<Transform>>& list1,
                              const std::vector<Ref<Transform>>& list2) {
    list1.insert(list1.end(), list2.begin(), list2.end());
}

void MakePositions::makePositions() {
    for (int i = 0; i < num && randomPosition; ++i) {
        // A region of 5 spreads markers from -5 to 5 on x and z, at this object's own height.
        const Vec3 offset{Random::Range(-region, region), 0, Random::Range(-region, region)};
        const Ref<SceneObject> marker =
            Instantiate(randomPosition, {GetTransform(), GetTransform().Position() + offset});
        // New markers are appended, so a second run adds to the earlier ones.
        if (marker) positions.emplace_back(marker->GetTransform());
    }
}

void MakePositions::setOnterrain() {
    for (const Ref<Transform>& marker : Markers()) {
        // Markers without an OnTerrain component stay where they are.
        if (const auto dropper = marker->GetComponent<OnTerrain>()) dropper->setOnTerrain();
    }
}

void MakePositions::clearPositions() {
    // Markers returns a separate list, so the loop does not depend on positions while objects are
    // destroyed.
    for (const Ref<Transform>& marker : Markers()) DestroyNow(marker->GetObject());
    positions.clear();
}

void MakePositions::setSelfOnTerrain() {
    OnTerrain::Drop(GetTransform(), layer);
}

std::vector<Ref<Transform>> MakePositions::Markers() const {
    std::vector<Ref<Transform>> markers = positions;
    // With 6 positions, a num of 4 keeps the first 4, and a num of 8 adds two nulls that the next
    // line removes. A negative num counts as 0, as the cast would otherwise make it enormous.
    markers.resize(static_cast<size_t>(std::max(num, 0)));
    std::erase(markers, nullptr);
    return markers;
}

}  // namespace kerbside
