/*
 * Starts a level, runs its clock, and handles parking stops, pausing and changes of scene.
 * OnCreate publishes the rule and begins the fade; OnStart then loads the level, builds the
 * vehicles and sets up dashboards and camera, in that order, because the later steps need the car.
 * From then on OnFrame drives the clock, while notifications and timers call methods by name.
 * `iswin` and `isFail` stop a story level's clock and refuse a pause, and the car's `canControl`
 * is a lock that parking sets and pausing respects. The level number lives in the user data, so it
 * outlasts the scene.
 */
#include "level/rule/CarParkGameRule.h"

#include <algorithm>

#include "core/NotificationCenter.h"
#include "core/TimeManager.h"
#include "core/data/GDECarData.h"
#include "core/data/GDEDataExtensions.h"
#include "core/data/Main.h"
#include "core/scenes/Loading.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Template.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/Car.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "frontend/ModeInfo.h"
#include "level/camera/SmoothFollow.h"
#include "level/controls/LightButton.h"
#include "level/hud/CarParkUICtrl.h"
#include "level/hud/InGameMission.h"
#include "level/hud/MissionArrow.h"
#include "level/parking/ParkingLotArrow.h"
#include "level/rule/ArrowPositionList.h"
#include "level/vehicle/VehicleDetailControl.h"
#include "ui/gauges/ImageSlot.h"
#include "ui/rewards/GetRewardAnim.h"
#include "ui/tweens/UITween.h"
#include "world/roads/RoadMapCreator.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside {

namespace {

// Guides are numbered from 1, as in "Bus_NPC/car1". Raise this only together with a new template,
// because CreateVehicles fails when the drawn one cannot be built.
constexpr int guideCarCount = 5;

// Gives a reference, so an assignment through it, as in OnNextLevel, changes the shared user data
// itself.
GDEUserDataData& Player() {
    return *Main::Sington()->GetUserData();
}

/// The stored key becomes part of a path, so it must be one of the game's own.
std::string ChosenCar() {
    const std::vector<std::string> cars = GDEDataExtensions::GetKeysList<GDECarData>();
    const std::string chosen = Player().nowcar;
    // A key that is not in the list gives "car1", and CreateVehicles then loads "Bus/car1".
    return std::find(cars.begin(), cars.end(), chosen) != cars.end() ? chosen : "car1";
}

void LeaveFor(const std::string& scene) {
    Loading::LoadScene(scene, "Loading");
}

}  // namespace

void CarParkGameRule::CameraFade::Describe(TypeInfo<CameraFade>& type) {
    type.Field("name", &CameraFade::name)
        .Field("fadetime", &CameraFade::fadetime)
        .Field("duration", &CameraFade::duration);
}

// The methods that this code schedules or observes by name are listed here under the same strings,
// so a rename has to change both places.
void CarParkGameRule::Describe(TypeInfo<CarParkGameRule>& type) {
    type.Field("followCamera", &CarParkGameRule::followCamera)
        .Field("cameraList", &CarParkGameRule::cameraList)
        .Field("uiCtrl", &CarParkGameRule::uiCtrl)
        .Field("UI", &CarParkGameRule::UI)
        .Field("arrow", &CarParkGameRule::arrow)
        .Field("ingameMission", &CarParkGameRule::ingameMission)
        .Field("button", &CarParkGameRule::button)
        .Field("freeModeGetRewardAnim", &CarParkGameRule::freeModeGetRewardAnim)
        .Field("EditorLevel", &CarParkGameRule::EditorLevel)
        .Field("totalGood", &CarParkGameRule::totalGood)
        .Field("stationReward", &CarParkGameRule::stationReward)
        .Field("freeModeReardRate", &CarParkGameRule::freeModeReardRate)
        .Field("tweenersCapacity", &CarParkGameRule::tweenersCapacity)
        .Field("sequencesCapacity", &CarParkGameRule::sequencesCapacity)
        .Field("speedScale", &CarParkGameRule::speedScale)
        .Field("engineRmpSlotMaxDelataSpeed", &CarParkGameRule::engineRmpSlotMaxDelataSpeed)
        .Field("vehicleSteeringWheelMoveSpeed", &CarParkGameRule::vehicleSteeringWheelMoveSpeed)
        .Field("backwardEngineRpmPercent", &CarParkGameRule::backwardEngineRpmPercent)
        .Field("DelayOP1", &CarParkGameRule::DelayOP1)
        .Field("rotateTime1", &CarParkGameRule::rotateTime1)
        .Field("DelayOP2", &CarParkGameRule::DelayOP2)
        .Field("rotateTime2", &CarParkGameRule::rotateTime2)
        .Field("DelayOP3", &CarParkGameRule::DelayOP3)
        .Field("ThiefNum", &CarParkGameRule::ThiefNum)
        .Field("ThiefTotal", &CarParkGameRule::ThiefTotal)
        .Field("ThiefCatch", &CarParkGameRule::ThiefCatch)
        .Field("ThiefMiss", &CarParkGameRule::ThiefMiss)
        .Field("player", &CarParkGameRule::player)
        .Field("finalPoint", &CarParkGameRule::finalPoint)
        .Field("newroadMapCreator", &CarParkGameRule::newroadMapCreator)
        .Field("parkingLotArrow", &CarParkGameRule::parkingLotArrow)
        .Field("arrowPositionList", &CarParkGameRule::arrowPositionList)
        .Field("process", &CarParkGameRule::process)
        .Field("hp", &CarParkGameRule::hp)
        .Field("loadExcelData", &CarParkGameRule::loadExcelData)
        .Field("freeModeCheckPointNumber", &CarParkGameRule::freeModeCheckPointNumber)
        .Field("missionCount", &CarParkGameRule::missionCount)
        .Field("emptyBusDoorDuration", &CarParkGameRule::emptyBusDoorDuration)
        .Field("backwardSpeedMaxPercent", &CarParkGameRule::backwardSpeedMaxPercent)
        .Field("freeModeTime", &CarParkGameRule::freeModeTime)
        .Field("userCar", &CarParkGameRule::userCar)
        .Field("time", &CarParkGameRule::time)
        .Field("decreaseTime", &CarParkGameRule::decreaseTime)
        .Field("nowCameraIndex", &CarParkGameRule::nowCameraIndex)
        .Property("level", &CarParkGameRule::level)
        .Property("isFail", &CarParkGameRule::isFail)
        .Property("iswin", &CarParkGameRule::iswin)
        .Property("arrowLookOther", &CarParkGameRule::arrowLookOther)
        .Property("nowGoods", &CarParkGameRule::nowGoods)
        .Property("m_n_number", &CarParkGameRule::m_n_number)
        .Property("freeModeCashReward_Total", &CarParkGameRule::freeModeCashReward_Total)
        .Method("ResetButton", &CarParkGameRule::ResetButton)
        .Method("PlayMusic", &CarParkGameRule::PlayMusic)
        .Method("ShowTip1", &CarParkGameRule::ShowTip1)
        .Method("FreeTips", &CarParkGameRule::FreeTips)
        .Method("ShowPause", &CarParkGameRule::ShowPause)
        .Method("HidePause", &CarParkGameRule::HidePause)
        .Method("OnMenu", &CarParkGameRule::OnMenu)
        .Method("OnLevelSelect", &CarParkGameRule::OnLevelSelect)
        .Method("OnReset", &CarParkGameRule::OnReset)
        .Method("OnNextLevel", &CarParkGameRule::OnNextLevel)
        .Method("LoadCurrentLevel", &CarParkGameRule::LoadCurrentLevel)
        .Method("ParkComplete", &CarParkGameRule::ParkComplete)
        .Method("BusPeopleGoInOver", &CarParkGameRule::BusPeopleGoInOver)
        .Method("GoodAdd", &CarParkGameRule::GoodAdd)
        .Method("GoodChange", &CarParkGameRule::GoodChange)
        .Method("OutSide", &CarParkGameRule::OutSide)
        .Method("MissionComplete", &CarParkGameRule::MissionComplete)
        .Method("MissonComplete", &CarParkGameRule::MissonComplete)
        .Method("ShowWinUI", &CarParkGameRule::ShowWinUI)
        .Method("showWinButtons", &CarParkGameRule::showWinButtons)
        .Method("DetactTime", &CarParkGameRule::DetactTime)
        .Method("MissThief", &CarParkGameRule::MissThief)
        .Method("ShowOutSideOver", &CarParkGameRule::ShowOutSideOver)
        .Method("ShowFail", &CarParkGameRule::ShowFail)
        .Method("ShowAD", &CarParkGameRule::ShowAD)
        .Method("CheckMission", &CarParkGameRule::CheckMission)
        .Method("ChangeCameraByNameWithFade",
                Overload<const CameraFade&>(&CarParkGameRule::ChangeCameraByNameWithFade))
        .Method("ChangeCameraTo", &CarParkGameRule::ChangeCameraTo)
        .Method("ChangeCameraToNormal", &CarParkGameRule::ChangeCameraToNormal)
        .Method("CameraNextChange", &CarParkGameRule::CameraNextChange)
        .Method("ShowOP", &CarParkGameRule::ShowOP)
        .Method("FreashLookTarget", &CarParkGameRule::FreashLookTarget)
        .Method("ChangeToLookMain", &CarParkGameRule::ChangeToLookMain)
        .Method("ChangeToLookOther", &CarParkGameRule::ChangeToLookOther)
        .Method("SaveMe", &CarParkGameRule::SaveMe)
        .Method("OnFreeModeCheckPointEnter", &CarParkGameRule::OnFreeModeCheckPointEnter)
        .Method("OnResult", &CarParkGameRule::OnResult)
        .Method("ShowResultPanel", &CarParkGameRule::ShowResultPanel);
}

// Read afresh from the user data at each call, unlike the record that currentLevelData keeps.
int CarParkGameRule::level() const {
    return Player().nowlevel;
}

GDELevelDataData& CarParkGameRule::currentLevelData() {
    // Looked up once and then kept. After OnNextLevel raises the number, this still gives the
    // record of the level that was played, while level() is already one ahead.
    if (!_currentLevelData) _currentLevelData = Main::Sington()->GetNowLevelData(level());
    return *_currentLevelData;
}

void CarParkGameRule::OnCreate() {
    single = instanse = this;
    // One reserve covers both kinds, 400 with the default capacities. It comes before FadeIn,
    // which starts the first tween.
    tween::Reserve(tweenersCapacity + sequencesCapacity);
    FadeIn();
}

// The cover waits one second and takes another to clear, so the completion step runs about two
// seconds in. The free mode tips follow two seconds after that.
void CarParkGameRule::FadeIn() {
    const Ref<CanvasGroup> cover = uiCtrl->startBlack;
    cover->GetObject().SetActive(true);
    tween::Fade(cover, 0, 1).Delay(1).OnComplete(this, [this, cover] {
        cover->GetObject().SetActive(false);
        if (ModeInfo::GetSington()->IsInFreeMode() && Main::Sington()->isFirstFree) {
            CallAfter("FreeTips", 2);
        }
        // OnStart has released the controls once already; this does it again for anything set
        // while the cover was up.
        ResetButton();
    });
}

void CarParkGameRule::OnStart() {
    ShowAD();
    // Observing starts before the level is built, so a notification that its objects send while
    // they are created is not missed.
    for (const char* name : {"ParkComplete", "BusPeopleGoInOver", "MissionComplete", "OutSide",
                             "GoodChange", "GoodAdd"}) {
        NotificationCenter::DefaultCenter()->AddObserver(this, name);
    }
    CallAfter("PlayMusic", 0.1f);

    // The result is kept rather than acted on at once: vehicles, dashboards and camera are still
    // set up, so there is a framed car to look at while a missing level is being left.
    const bool loaded = LoadLevel();
    // Free mode sets no road creator, and a level's root may have none, so this step is optional.
    if (roadMapCreator) roadMapCreator->CreatLevel();
    // This failure has to return at once, since the camera below is aimed at a part of the car.
    if (!CreateVehicles()) {
        Log::Error("Level {} cannot be started without its vehicles", level());
        return LeaveUnstarted();
    }
    uiCtrl->lightButton->Init();
    // Must follow CreateVehicles, so that the search also finds the dashboards of a car made just
    // now.
    InitDashboards();
    followCamera->SearchAnchorPosition();
    AimCamera("CameraTarget");
    ResetButton();
    followCamera->UpdateCamera(true);

    if (!loaded) {
        Log::Error("There is no level {}", level());
        return LeaveUnstarted();
    }
    if (level() == 1) {
        CallAfter("ShowTip1", 5.5f);
        // The click waits on scaled time. The tip comes at 5.5 seconds, and time that stands still
        // while it is open does not count towards the 6.
        tween::DelayedCall(this, 6, [this] { button->Click(); }).Unscaled(false);
    }
    // The first refresh comes after 0.1 seconds and then one each second; free mode has none.
    if (!ModeInfo::GetSington()->IsInFreeMode()) CallRepeating("FreashLookTarget", 0.1f, 1);
    // Ends the starting view on "CameraTarget" at about the moment the fade is over.
    tween::DelayedCall(this, 2, [this] { ChangeCameraToNormal(); });
}

// OnLevelSelect is tried at once and then every half second, until one try is accepted and the
// scene goes. It must therefore bear being called many times.
void CarParkGameRule::LeaveUnstarted() {
    // With the clock held, a positive `time` cannot run down to a time-out while the tries go on.
    decreaseTime = false;
    // A change of scene is ignored while the fade into this one still runs.
    CallRepeating("OnLevelSelect", 0, 0.5f);
}

// Picks one of three sources: the level already in the scene, the free mode template, or the
// numbered template of a story level. Only the last has a time limit.
bool CarParkGameRule::LoadLevel() {
    if (EditorLevel) {
        // Here and in free mode the clock starts at 1 and counts up, and RunClock never ends the
        // level.
        time = 1;
        roadMapCreator = FindComponent<RoadMapCreator>();
        return true;
    }
    if (ModeInfo::GetSington()->IsInFreeMode()) {
        time = 1;
        return static_cast<bool>(Instantiate(Template("Level/LevelFree")));
    }

    const Template source(fmt::format("Level/Level{}", level()));
    // A story level needs both a data record with a key and a template: level 3 needs its record
    // and "Level/Level3". Either one missing makes the load fail before anything is created.
    if (currentLevelData().Key().empty() || !source.Exists()) return false;
    const Ref<SceneObject> root = Instantiate(source);
    if (!root) return false;
    // May be empty, in which case OnStart builds no roads.
    roadMapCreator = root->GetComponent<RoadMapCreator>();
    // Set before DetactTime starts, so the task begins with this level's limit and not with the
    // default of 100.
    time = currentLevelData().Time;
    StartTask(DetactTime());
    return true;
}

bool CarParkGameRule::CreateVehicles() {
    // A car given by the scene is kept, and the player's chosen car is then not loaded.
    if (!userCar) {
        const Ref<SceneObject> car = Instantiate(Template("Bus/" + ChosenCar()));
        if (car) userCar = car->GetComponent<Car>();
    }
    // The upper bound is one past the count, for a range that leaves its end out: 1 to 5.
    const int number = Random::Range(1, guideCarCount + 1);
    const Ref<SceneObject> guide = Instantiate(Template(fmt::format("Bus_NPC/car{}", number)));
    if (!userCar || !guide || !guide->GetComponent<NPCCarGuider>()) return false;
    // The guide gets the same name whichever template was drawn.
    guide->SetName("NPC");
    NPCCar = guide->GetComponent<NPCCarGuider>();
    guide->SetActive(false);
    return true;
}

// Overwrites the tuning on each dashboard found with the rule's own values, so these are set in
// one place. The list is filled once; a dashboard made later gets neither the tuning nor the view
// switch in OnFrame unless it is added.
void CarParkGameRule::InitDashboards() {
    vehicleDetailControls = FindComponents<VehicleDetailControl>();
    for (const Ref<VehicleDetailControl>& dashboard : vehicleDetailControls) {
        dashboard->speedScale = speedScale;
        dashboard->Init(HeadlightState::None, WarningFlag::None);
        dashboard->engineRmpSlot->maxDelataSpeed = engineRmpSlotMaxDelataSpeed;
        dashboard->vehicleSteeringWheelMoveSpeed = vehicleSteeringWheelMoveSpeed;
    }
}

void CarParkGameRule::OnFrame() {
    for (const Ref<VehicleDetailControl>& dashboard : vehicleDetailControls) {
        dashboard->ToggleFirstCameraView(followCamera->isFirstPerson);
    }
    RunClock();
}

void CarParkGameRule::RunClock() {
    // These modes only count up, even after an outcome, and stop just when `decreaseTime` is off.
    if (EditorLevel || ModeInfo::GetSington()->IsInFreeMode()) {
        if (decreaseTime) time += Time::Delta();
        return;
    }
    // Once the level is won or lost the clock stands, so a late time-out cannot replace the first
    // outcome.
    if (iswin || isFail) return;
    if (time > 0 && decreaseTime) time -= Time::Delta();
    // Tested in the same frame as the subtraction: 0.01 seconds left and a frame of 0.016 fail at
    // once. `time` is not clamped, so it can end slightly below zero.
    if (time <= 0) {
        // Set before the announcement, so that the check above returns from the next frame on and
        // the failure is announced only once.
        isFail = true;
        AnnounceFailure("Time Out!", 1, &CarParkGameRule::ShowFail);
    }
}

// "Vertical" is pressed and released within one call, so it ends released whatever its state was
// before.
void CarParkGameRule::ResetButton() {
    VirtualInput& input = VirtualInput::Of(Registry::Driving);
    input.SetButton("Jump", false);
    input.SetButton("Vertical", true);
    input.SetButton("Vertical", false);
}

void CarParkGameRule::PlayMusic() {
    PerRun<Audio>().Music().Start(ModeInfo::GetSington()->IsInFreeMode() ? "FreeMode" : "InGame");
}

void CarParkGameRule::ShowTip1() {
    // Closing the tip starts time again, which would spoil the panel of a level that is over.
    if (!iswin && !isFail) Instantiate(Template("Tip1"));
}

// Answers the message that ParkArea2 posts by default when a vehicle has parked. The car stays
// locked until BusPeopleGoInOver unlocks it, and ShowPause refuses to open in the meantime.
void CarParkGameRule::ParkComplete() {
    userCar->canControl = false;
}

void CarParkGameRule::BusPeopleGoInOver() {
    userCar->canControl = true;
    ChangeCameraToNormal();
    // Counts the stop by a direct call. A sender that also posted "GoodChange" for the same stop
    // would have it counted twice.
    GoodChange();
}

// Despite its name this adds nothing; it only redraws the count, for example "2/5".
void CarParkGameRule::GoodAdd() {
    uiCtrl->FreashGoodData(fmt::format("{}/{}", nowGoods, totalGood));
}

// With 1 of 3 done, this raises the count to 2 and shows "2/3". Nothing here caps the count at the
// total or decides a win.
void CarParkGameRule::GoodChange() {
    ++nowGoods;
    GoodAdd();
}

void CarParkGameRule::ShowPause() {
    // Pausing is refused while the car is locked, after an outcome, and while the "Pause" tween
    // still runs, so a quick second press cannot open the panel again halfway through.
    if (!userCar->canControl || isFail || iswin || UITween::GetIsTweening("Pause")) return;
    TimeManager::SetScale(0);
    uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
    TimeManager::SetScale(1);
    uiCtrl->ClosePause();
}

// The time scale is global and may be 0 when this is called from the pause panel, so it goes back
// to 1 before the scene is left.
void CarParkGameRule::OnMenu() {
    TimeManager::SetScale(1);
    LeaveFor("Cover");
}

// Also the way out that LeaveUnstarted repeats, so it should do nothing that adds up over several
// calls.
void CarParkGameRule::OnLevelSelect() {
    TimeManager::SetScale(1);
    LeaveFor("Garage");
}

void CarParkGameRule::OnReset() {
    TimeManager::SetScale(1);
    // LoadCurrentLevel leaves the time scale alone, so a caller that has stopped time should come
    // through here.
    LoadCurrentLevel();
}

// The scene depends only on day or night. A story level's number comes from the user data, so
// loading again without changing it restarts the same level.
void CarParkGameRule::LoadCurrentLevel() {
    LeaveFor(Player().isDayTime ? "ingameDay" : "ingameNight");
}

void CarParkGameRule::OnNextLevel() {
    // The exchange returns the old flag, so only the first click passes. Without it a double click
    // on level 4 would store 6 and skip a level.
    if (std::exchange(hasClickNextLevel, true)) return;
    // The last level leaves the stored number as it is, so it never points past the end.
    if (Main::Sington()->IsLastLevel()) return LeaveFor("Cover");
    // Raised before leaving, so that the garage already finds the next level as the current one.
    Player().nowlevel += 1;
    LeaveFor("Garage");
}

}  // namespace kerbside
