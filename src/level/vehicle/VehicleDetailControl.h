#pragma once

#include <memory>
#include <vector>

#include "core/NotificationCenter.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

class AudioSource;
class Button;
class Car;
class FrameImageAnimation;
class GDEUserDataData;
class ImageSlot;
class Light;
class MeshRenderer;

enum class HeadlightState { None, LowBeam, HighBeam };
enum class WarningFlag { None, Left, Right, Both };

/// Gauges, horn, indicators and headlights. The dashboard on the screen has one and the vehicle
/// another; each shows what it has references for, and all follow the buttons of any.
class VehicleDetailControl : public Component {
public:
    Ref<SceneObject> highbeam;
    Ref<Light> highbeamLight;
    Ref<SceneObject> lowbeam;
    Ref<Light> lowbeamLight;
    Ref<SceneObject> headLightNone;  ///< Shown while the headlights are off.
    Ref<SceneObject> headLightDash;  ///< Shown once they have a state.

    Ref<FrameImageAnimation> leftTurnWarningAnimation;
    Ref<FrameImageAnimation> rightTurnWarningAnimation;
    Ref<FrameImageAnimation> bothTurnWarningAnimation;  ///< Without it, left and right both blink.
    Ref<AudioSource> turnWarningAudioSource;

    Ref<ImageSlot> speedSlot;
    Ref<ImageSlot> engineRmpSlot;
    float speedScale = 1;

    Ref<Transform> vehicleSteeringWheel;
    float vehicleSteeringWheelMoveSpeed = 30;  ///< Degrees a second.
    int steeringAngleDirection = -1;

    Ref<Button> hornButton;                  ///< Without one, this component sounds no horn.
    std::vector<Ref<AudioSource>> carHorns;  ///< From "car1" on.

    std::vector<Ref<MeshRenderer>> bodyMeshRendererList;  ///< Hidden from the driver's seat.
    Ref<Transform> targetCompartment;                     ///< Seen only from there.

    HeadlightState currentHeadLightState = HeadlightState::None;
    WarningFlag currentWarningFlag = WarningFlag::None;

    static void Describe(TypeInfo<VehicleDetailControl>& type);

    /// Connects to the level's vehicle. Until then the component does nothing.
    void Init(HeadlightState targetLightState, WarningFlag targetFlag);

    /// The horn of the player's vehicle, or the last when it has none of its own.
    Ref<AudioSource> NowCarHorn();
    void HornButtonDown() { isHornButtonDown = true; }
    void HornButtonUP() { isHornButtonDown = false; }

    /// Takes a WarningFlag's number; the flag that is already on goes off.
    void OnToggleWarning(int flagValue);
    void OnNextHeadLight();
    void FreshWarningFlag(const NotificationCenter::Notification& note);
    void FreshHeadBeam(const NotificationCenter::Notification& note);

    void ToggleFirstCameraView(bool targetFlag);

    void OnFrame() override;

private:
    void SoundHorn();
    void TurnSteeringWheel();
    void SetTicking(bool ticking);

    Ref<Car> userCar;
    std::shared_ptr<GDEUserDataData> userData;
    float oldSteerAngle = 0;
    bool isHornButtonDown = false;
    int nowCarIndex = -1;
};

}  // namespace kerbside
