/*
 * Finds the nearest target of a mission, words its task texts and counts hits. The searches go
 * through the list that Targets picks, and the hit counters depend on a switch that is set from
 * outside this class.
 */
#include "level/hud/InGameMission.h"

#include <fmt/core.h>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void InGameMission::Describe(TypeInfo<InGameMission>& type) {
    type.Field("missionInfos", &InGameMission::missionInfos)
        .Field("mainTarget", &InGameMission::mainTarget)
        .Field("othertarget", &InGameMission::othertarget)
        .Field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger)
        .Field("npcHitTimes", &InGameMission::npcHitTimes)
        .Field("totalHitTimes", &InGameMission::totalHitTimes)
        .Field("star1", &InGameMission::star1)
        .Field("star2", &InGameMission::star2)
        .Field("star3", &InGameMission::star3)
        .Field("nowCarspeed", &InGameMission::nowCarspeed)
        .Field("openLeftFlashTime", &InGameMission::openLeftFlashTime)
        .Field("openRightFlashTime", &InGameMission::openRightFlashTime)
        .Field("doubleFlashKeepTime", &InGameMission::doubleFlashKeepTime)
        .Field("swperKeepTime", &InGameMission::swperKeepTime)
        .Field("firstCameraKeepTime", &InGameMission::firstCameraKeepTime)
        .Field("maxSpeedKeepTime", &InGameMission::maxSpeedKeepTime)
        .Field("totalRunDistance", &InGameMission::totalRunDistance)
        .Field("arrowCtrlKeeptime", &InGameMission::arrowCtrlKeeptime)
        .Field("wheelCtrlKeepTime", &InGameMission::wheelCtrlKeepTime)
        .Field("gravityCtrlKeepTime", &InGameMission::gravityCtrlKeepTime)
        .Field("parkFailTimes", &InGameMission::parkFailTimes)
        .Method("AddHit", &InGameMission::AddHit)
        .Method("AddNpcHit", &InGameMission::AddNpcHit);
}

// Returns the list itself, not a copy, so a caller's changes to it change the mission.
std::vector<Ref<Transform>>& InGameMission::Targets(bool isother) {
    return isother ? othertarget : mainTarget;
}

// Gives null if the list is empty or holds nothing but empty references.
Ref<Transform> InGameMission::GetNearestTarget(const Transform& from, bool isother) {
    Ref<Transform> nearest;
    for (const Ref<Transform>& target : Targets(isother)) {
        if (!target) continue;
        if (!nearest ||
            GetTwoTargetDistance(from, *target) < GetTwoTargetDistance(from, *nearest)) {
            nearest = target;
        }
    }
    return nearest;
}

float InGameMission::GetTwoTargetDistance(const Transform& a, const Transform& b) {
    // A target 3 across, 4 along and 40 up is 5 away.
    return Length(Flat(b.Position() - a.Position()));
}

std::string InGameMission::FailInfo(int index) const {
    // Index 1 reads the first text and puts "TASK1 " before it. Index 0 or one past the last task
    // makes `at` throw.
    return fmt::format("TASK{} {}", index, missionInfos.at(index - 1));
}

void InGameMission::AddHit() {
    if (isInCanNotHitTrigger) ++totalHitTimes;
}

// Leaves `totalHitTimes` alone, so a hit that belongs in both tallies needs a call to AddHit as
// well.
void InGameMission::AddNpcHit() {
    if (isInCanNotHitTrigger) ++npcHitTimes;
}

}  // namespace kerbside
