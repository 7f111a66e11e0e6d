#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ArrowPositionList;
class Car;
class CarParkUICtrl;
class GDELevelDataData;
class GetRewardAnim;
class Image;
class InGameMission;
class LightButton;
class MissionArrow;
class NPCCarGuider;
class ParkingLotArrow;
class RoadMapCreator;
class SmoothFollow;
class VehicleDetailControl;

/// The referee of a level scene. It loads the level and the vehicles, runs the clock, directs the
/// camera and the guidance arrow, and decides the outcome. The first outcome stands.
class CarParkGameRule : public Component {
public:
    /// A change of camera behind a fade, as an action writes it.
    struct CameraFade {
        std::string name;
        float fadetime = 0.5f;  ///< Real seconds to black, and as many back.
        float duration = 0;     ///< Real seconds in the dark.

        static void Describe(TypeInfo<CameraFade>& type);
    };

    /// Both are the running level's rule.
    static inline Ref<CarParkGameRule> single;
    static inline Ref<CarParkGameRule> instanse;

    Ref<SmoothFollow> followCamera;
    std::vector<std::string> cameraList;  ///< The presets that the camera button steps through.
    Ref<CarParkUICtrl> uiCtrl;
    Ref<SceneObject> UI;  ///< Hidden during the opening camera.
    Ref<MissionArrow> arrow;
    Ref<InGameMission> ingameMission;
    Ref<LightButton> button;  ///< Clicked early in level 1.
    Ref<GetRewardAnim> freeModeGetRewardAnim;

    /// The scene holds its own level, and the clock counts up.
    bool EditorLevel = false;
    int totalGood = 0;
    int stationReward = 1;        ///< Coins for each whole second left at a win.
    int freeModeReardRate = 100;  ///< Coins for a checkpoint.
    int tweenersCapacity = 200;
    int sequencesCapacity = 200;

    // For the dashboards.
    float speedScale = 1.5f;
    float engineRmpSlotMaxDelataSpeed = 0.2f;
    float vehicleSteeringWheelMoveSpeed = 30;
    float backwardEngineRpmPercent = 0.5f;

    // The opening camera's waits and turns, in seconds and in the order they come.
    float DelayOP1 = 2;
    float rotateTime1 = 1.5f;
    float DelayOP2 = 1;
    float rotateTime2 = 1;
    float DelayOP3 = 0.5f;

    int ThiefNum = 0;  ///< Still to catch.
    int ThiefTotal = 0;
    int ThiefCatch = 0;
    int ThiefMiss = 0;

    // Content may set these, but the rule does not use them.
    Ref<SceneObject> player;
    Ref<SceneObject> finalPoint;
    Ref<Component> newroadMapCreator;
    Ref<ParkingLotArrow> parkingLotArrow;
    Ref<ArrowPositionList> arrowPositionList;
    Ref<Image> process;
    float hp = 3;
    bool loadExcelData = false;
    int freeModeCheckPointNumber = 0;
    int missionCount = 0;
    float emptyBusDoorDuration = 2.5f;
    float backwardSpeedMaxPercent = 0.5f;
    float freeModeTime = 1000;

    /// Made at the start unless the scene gives one. Its `canControl` is the level's control lock.
    Ref<Car> userCar;
    Ref<NPCCarGuider> NPCCar;  ///< Inactive until a step places it; it may remove itself.
    Ref<RoadMapCreator> roadMapCreator;
    std::vector<Ref<VehicleDetailControl>> vehicleDetailControls;
    float time = 100;          ///< Seconds left in a story level, otherwise seconds played.
    bool decreaseTime = true;  ///< The clock runs.
    bool isFail = false;
    bool iswin = false;
    bool arrowLookOther = false;
    int nowCameraIndex = 0;
    int nowGoods = 0;
    int m_n_number = 0;  ///< Checkpoints reached in free mode.
    int freeModeCashReward_Total = 0;

    static void Describe(TypeInfo<CarParkGameRule>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    int level() const;
    GDELevelDataData& currentLevelData();

    /// Lets go of the virtual brake and throttle, so that neither stays held.
    void ResetButton();
    void PlayMusic();
    void ShowTip1();
    void FreeTips();

    void ShowPause();
    void HidePause();
    void OnMenu();
    void OnLevelSelect();
    void OnReset();
    void OnNextLevel();
    static void LoadCurrentLevel();

    // Notifications.
    void ParkComplete();
    void BusPeopleGoInOver();
    void GoodAdd();
    void GoodChange();
    void OutSide();
    void MissionComplete();

    /// Wins the level without a notification.
    void MissonComplete() { MissionComplete(); }
    void ShowWinUI();
    void showWinButtons();
    /// Shows on the HUD which star can still be earned.
    Task DetactTime();
    void MissThief();
    void ShowOutSideOver();
    void ShowFail();
    void ShowAD();
    /// Called when the player passes a check or catches a thief; no level needs to react.
    void CheckMission() {}

    /// With `ignoreTimedeltaTime` the camera jumps to its new place.
    void ChangeCameraByName(const std::string& name, bool ignoreTimedeltaTime);
    void ChangeCameraByNameWithFade(const std::string& name, float fadetime, float duration,
                                    bool ignoreTimedeltaTime);
    void ChangeCameraByNameWithFade(const CameraFade& fade);
    void ChangeCameraTo(const std::string& name);
    void ChangeCameraToNormal();
    void CameraNextChange();
    /// The opening camera of a level with thieves.
    void ShowOP();

    void FreashLookTarget();
    void ChangeToLookMain();
    void ChangeToLookOther();

    /// Sets where SaveMe puts the vehicle back.
    void StorePosition(Vec3 position, Vec3 angle);
    void SaveMe();
    /// Offers a save; `callBack` runs if the player lets the offer pass.
    void GameOverPopSaveMe(std::function<void()> callBack);
    void OnFreeModeCheckPointEnter();
    void OnResult();
    void ShowResultPanel();

private:
    void FadeIn();
    /// Fails when the current level does not exist.
    bool LoadLevel();
    /// Back to the garage from a level that cannot be played, with its clock held still.
    void LeaveUnstarted();
    /// False when the player's car or the guide cannot be built, whose content then says why.
    bool CreateVehicles();
    void InitDashboards();
    void RunClock();
    void Crash();
    /// Announces a failure, and goes on to `then` after some real seconds.
    void AnnounceFailure(const std::string& info, float seconds, void (CarParkGameRule::*then)());
    Task PlayOpening();
    void AimCamera(std::string_view childOfCar);

    std::shared_ptr<GDELevelDataData> _currentLevelData;
    Vec3 oldPositions;
    Vec3 oldAngle;
    float s1Time = 0;
    float s2Time = 0;
    float s3Time = 0;
    bool showWinUIFlag = true;
    bool showOnce = true;
    bool hasClickNextLevel = false;
};

}  // namespace kerbside
