#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside::Zolvi::Widget {

class UITween;

/// Plays groups of panel tweens one after another, like a menu's buttons flying in.
class UITweenList : public Component {
public:
    struct TweenElement {
        float delayTime = 0;  ///< Seconds by which this element and all later ones wait longer.
        std::vector<Ref<UITween>> items;

        static void Describe(TypeInfo<TweenElement>& type);
        bool CheckIfActiveItems() const;
    };

    bool isAutoPlay = false;
    bool ignoreInactiveItemDelay = true;  ///< An element with nothing active takes no turn.
    bool ignoreTimeScale = true;
    float showInterval = 0.3f;  ///< Seconds.
    float hideInterval = 0.3f;
    bool hideElemntWithReverOrder = true;  ///< Otherwise in the order of `elementHideList`.
    std::vector<TweenElement> elementList;
    std::vector<TweenElement> elementHideList;

    static void Describe(TypeInfo<UITweenList>& type);

    // Both return the seconds that all turns take together.
    float ShowTweens();
    float HideTweens();
    void StartShowTweens() { ShowTweens(); }
    void StartHideTweens() { HideTweens(); }

    // After real seconds. A new request replaces one that is waiting.
    void ShowTweens(float delay);
    void HideTweens(float delay);

    void SetTweensInitShow();
    void SetTweenInitHide();

    void OnStart() override;
    void OnFrame() override;

private:
    const std::vector<TweenElement>& HideOrder();
    float Stagger(const std::vector<TweenElement>& elements, float interval, bool show);

    bool delayToShow = false;
    bool delayToHide = false;
    float delayLeft = -1;
};

}  // namespace kerbside::Zolvi::Widget
