#pragma once

#include <functional>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Event.h"
#include "ui/tweens/Gradient.h"
#include "ui/tweens/ShowHideTween.h"

namespace kerbside {
class CanvasGroup;
class Image;
}  // namespace kerbside

namespace kerbside::Zolvi::Widget {

/// A panel tween. Unlike a scene tween it is found through a registry of the enabled ones, can
/// switch an object on and off with its state, and tells when it starts and ends.
class UITween : public ShowHideTween {
public:
    enum class UITweenType {
        uiPosition,
        uiScale,
        uiRotate,
        uiRectTransfrom,
        uiColor,
        CanvasGroupAlpha,
        FillAmount,
        uiColorGradient,
    };
    using List = std::vector<Ref<UITween>>;

    /// The tweens that an operation addresses. An empty name addresses none.
    struct Selection {
        Selection(const std::string& tweenId);
        Selection(const char* tweenId) : Selection(std::string(tweenId)) {}
        Selection(const std::vector<std::string>& tweenIds);
        /// Logs an error when there is none.
        Selection(Ref<UITween> item);
        Selection(List items) : items(std::move(items)) {}

        /// Skips those that are gone.
        void ForEach(const std::function<void(UITween&)>& action) const;

        List items;
    };

    UITweenType tweenType = UITweenType::uiPosition;
    bool isHideFromTarget = true;  ///< A hide starts from the show target, not from where it is.
    float startAlpha = 0, showTargetAlpha = 0, hideAlpha = 0;
    float startFillAmont = 0, showTargetFillAmont = 0, hideFillAmont = 0;
    Gradient colorGradient;
    float showStartColorGradient = 0, showTargetColorGradient = 0, hideColorGradient = 0;
    Ref<SceneObject> rootTarget;  ///< Active while tweening, and afterwards as the next two say.
    bool showActive = true;
    bool hideActive = false;
    Event<> TweenStartEvent;  ///< After a show's delay, and on a jump to the show start.
    Event<> TweenOverEvent;   ///< After a show or hide, and on a jump to hidden.

    /// Runs once, when the next show or hide is over. It must look after its own captures.
    std::function<void()> OverCallBack;

    static void Describe(TypeInfo<UITween>& type);

    // Tweens that are in the wanted state already are left alone unless `ingorePreState` is set.
    static void ShowTween(const Selection& tweens, bool ingorePreState);
    static void HideTween(const Selection& tweens, bool ingorePreState);
    static void ToggleToState(const Selection& tweens, bool showFlag, bool ingorePreState,
                              bool withoutTween);
    static void SetTweenShow(const Selection& tweens);
    static void SetTweenTarget(const Selection& tweens);
    static void SetTweenHide(const Selection& tweens);
    static bool GetIsTweening(const std::string& tweenId);

    static void UpdateShowStartValue(const List& tweens);
    static void UpdateTargetValue(const List& tweens);
    static void UpdateHideValue(const List& tweens);
    static void UpdateCurrentGradientColorValue(const List& tweens);

    /// Leaves the target its own `isHideFromTarget`, fill values and gradient.
    static void CopySettings(UITween& target, const UITween& source);

    void Show() override;
    void Hide() override;
    /// Counts as hidden.
    void SetShow() override;
    void SetTarget() override;
    void SetHide() override;
    /// Ends the last show or hide where it is, and forgets `OverCallBack`.
    void Cancel();

    void SetUIShowByName() { SetTweenShow(tweenName); }
    void SetUITargetByName() { SetTweenTarget(tweenName); }
    void SetUIHideByName() { SetTweenHide(tweenName); }

    // For designers: the object's present value becomes that of a pose.
    void UpdateShowStartValue();
    void UpdateTargetValue();
    void UpdateHideValue();

    float AlphaValue() const;
    float FillAmountValue() const;
    float GradientValue() const { return currentGradient; }
    void SetAlphaValue(float alpha);
    void SetFillAmountValue(float amount);
    void SetGradientValue(float position);
    void UpdateCurrentGradientColorValue();

    void CheckAndAddCanvasGroup();
    Ref<Image> GetUIImage() const;
    Ref<CanvasGroup> GetCanvasGroup() const;

    void OnCreate() override;
    void OnEnable() override { AddTweenToList(this); }
    void OnDisable() override { RemoveTweenFromList(this); }

private:
    static void AddTweenToList(Ref<UITween> item);
    static void RemoveTweenFromList(Ref<UITween> item);

    TweenTrack Track() override;
    void PlayName(const std::string& name, bool show) override;
    void TweenOver() override;
    void Record(TweenPose pose);
    void ApplyRootActivation();

    /// In the order they were enabled.
    static inline RunLocal<List> totalTweenList;

    float currentGradient = 0;
    Tween waitForDestroyTweener;  ///< The last show or hide.
    mutable Ref<Image> _uiImage;
    mutable Ref<CanvasGroup> canvasGroup;
};

}  // namespace kerbside::Zolvi::Widget
