#pragma once

#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "promotion/orientation/ScreenOrientationConfig.h"

namespace kerbside {

class CanvasScaler;

/// Turns a canvas's design size to match the screen, and shows what was made for that shape.
class PromotCanvasOrientation : public Component {
public:
    std::vector<Ref<SceneObject>> portraitStateItems;
    std::vector<Ref<SceneObject>> landscapeStateItems;
    Event<> canvasOrientationChangeEvent;    ///< At the end of the frame of a change.
    bool detectCanvasOrientation = true;     ///< Keeps following the screen,
    float detectCanvasOrientationDelay = 1;  ///< from this many real seconds after being enabled.

    bool setDeviceOrientation = false;
    ScreenOrientationConfig targetScreenOrientation;  ///< While it is enabled.
    ScreenOrientationConfig oldScreenOrientation;     ///< Afterwards.
    bool showDebugLog = false;

    static void Describe(TypeInfo<PromotCanvasOrientation>& type);

    /// Portrait or LandscapeLeft.
    static ScreenOrientation screenOrientation();
    static ScreenOrientation deviceOrientation();
    /// The screen's when there is no scaler.
    ScreenOrientation canvasOrientation();
    Ref<CanvasScaler> rootCanvasScaler();

    void CheckCanvasOrientation();
    void SetCanvasToOrientation(ScreenOrientation target);
    void ChangeDeviceToTargetScreenOrientation() { ChangeDevice(targetScreenOrientation); }
    void ChangeDeviceBackToScreenOrientation() { ChangeDevice(oldScreenOrientation); }

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { ChangeDeviceBackToScreenOrientation(); }

private:
    Task ChangeCanvas(ScreenOrientation target);
    void ChangeDevice(const ScreenOrientationConfig& config);
    void ShowStateItems(ScreenOrientation orientation);
    std::string Orientations(ScreenOrientation target);
    std::string Progress() const;

    Ref<CanvasScaler> _rootCanvasScaler;
    bool inChangeCanvasOrientation = false;
    float detectCanvasOrientationLeft = 0.5f;
};

}  // namespace kerbside
