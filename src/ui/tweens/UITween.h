#pragma once

#include <vector>

#include "ui/tweens/ShowHideTween.h"

namespace kerbside {

/// A scene tween, which code plays by its name. A name reaches the tweens on active objects only,
/// so hide by position, scale or colour, and it never reaches a panel tween.
class UITween : public ShowHideTween {
public:
    enum class UITweenType { uiPosition, uiScale, uiRotate, uiRectTransfrom, uiColor };
    using List = std::vector<Ref<UITween>>;

    UITweenType tweenType = UITweenType::uiPosition;

    static void Describe(TypeInfo<UITween>& type);

    // These search the whole scene, so they are for events rather than for every frame.
    static void ShowTween(const std::string& tweenId);
    static void HideTween(const std::string& tweenId);
    static void SetTweenShow(const std::string& tweenId);
    static void SetTweenTarget(const std::string& tweenId);
    static void SetTweenHide(const std::string& tweenId);
    static bool GetIsTweening(const std::string& tweenId);

    // The same among the tweens of a list: those of that name or, with `ignoreName`, all.
    static void ShowTween(const std::string& tweenId, const List& list, bool ignoreName);
    static void HideTween(const std::string& tweenId, const List& list, bool ignoreName);
    static void SetTweenShow(const std::string& tweenId, const List& list, bool ignoreName);
    static void SetTweenTarget(const std::string& tweenId, const List& list, bool ignoreName);
    static void SetTweenHide(const std::string& tweenId, const List& list, bool ignoreName);
    static bool GetIsTweening(const std::string& tweenId, const List& list, bool ignoreName);

    void Show() override;
    /// Starts from the show target, wherever the object is.
    void Hide() override;
    /// Leaves `isShow` and `isHide` as they are.
    void SetShow() override;
    void SetTarget() override;
    void SetHide() override;

private:
    TweenTrack Track() override;
    void PlayName(const std::string& name, bool show) override;
    void TweenOver() override;
};

/// Lets designers keep a tween at hand on another object.
class TweenSaver : public Component {
public:
    Ref<UITween> tween;

    static void Describe(TypeInfo<TweenSaver>& type);
};

}  // namespace kerbside
