#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class GDELevelDataData;

/// The state of a level's mission, above all the targets that the guidance arrow chooses from.
class InGameMission : public Component {
public:
    std::vector<std::string> missionInfos;  ///< The tasks' texts.
    std::vector<Ref<Transform>> mainTarget;
    std::vector<Ref<Transform>> othertarget;

    bool isInCanNotHitTrigger = false;  ///< Hits count only while this is set.
    int npcHitTimes = 0;
    int totalHitTimes = 0;

    // Tallies that content may keep here; the game does not use them.
    bool star1 = false;
    bool star2 = false;
    bool star3 = false;
    float nowCarspeed = 0;
    float openLeftFlashTime = 0;
    float openRightFlashTime = 0;
    float doubleFlashKeepTime = 0;
    float swperKeepTime = 0;
    float firstCameraKeepTime = 0;
    float maxSpeedKeepTime = 0;
    float totalRunDistance = 0;
    float arrowCtrlKeeptime = 0;
    float wheelCtrlKeepTime = 0;
    float gravityCtrlKeepTime = 0;
    int parkFailTimes = 0;
    std::shared_ptr<GDELevelDataData> levelData;

    static void Describe(TypeInfo<InGameMission>& type);

    std::vector<Ref<Transform>>& Targets(bool isother);
    /// Of equally near targets, the one listed first.
    Ref<Transform> GetNearestTarget(const Transform& from, bool isother);
    /// On the ground, whatever their heights.
    static float GetTwoTargetDistance(const Transform& a, const Transform& b);

    // Tasks are counted from 1.
    std::string FailInfo(int index) const;
    std::string SucceedInfo(int index) const { return FailInfo(index); }

    void AddHit();
    void AddNpcHit();
};

}  // namespace kerbside
