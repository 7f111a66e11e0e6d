#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "promotion/window/PromotMoregamesTap.h"

namespace kerbside {

/// The window of the makers' other games, whose tabs slide past each other in real time.
class PromotMoregames : public Component {
public:
    std::vector<PromotMoregamesTap> taps;
    PromotMoregamesTap currentTap;  ///< Content may give it a button, to open that tab first.
    // Markers of the three places where a tab's window can be.
    Ref<RectTransform> leftSideHideTransform;
    Ref<RectTransform> centerShowTransform;
    Ref<RectTransform> rightSideHideTransform;
    Ease hideTweenType = Ease::OutQuad;
    Ease showTweenType = Ease::OutQuad;
    float tweenDuration = 0;
    bool destroyToClose = true;

    static void Describe(TypeInfo<PromotMoregames>& type);

    void InitTapWindows();
    void OnTapClick(Ref<PromotMoregameTapButton> evt);
    /// Null changes nothing.
    void ChangeToTap(const PromotMoregamesTap* nextTap, bool withoutTween);
    void CaculateScrollContentSize();
    void Close();

    void OnStart() override { InitTapWindows(); }

private:
    void InitTapWindows(const PromotMoregamesTap* initTap);
    void Park(const PromotMoregamesTap& tap) const;
    void TweenTap(const PromotMoregamesTap& tap, Vec2 initValue, Vec2 endValue, Ease tweenType,
                  bool disactiveInComplete);

    Vec2 leftSideHidePosition() const;
    Vec2 centerShowPosition() const;
    Vec2 rightSideHidePosition() const;

    std::vector<Tween> inTweeningTweens;
};

}  // namespace kerbside
