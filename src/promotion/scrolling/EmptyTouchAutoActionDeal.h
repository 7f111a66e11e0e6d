#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Anchors.h"

namespace kerbside {

class PromotScrollListPageSelect;
class ScrollView;
class Text;

/// Steps a carousel or a plain scroll view along while nobody touches the screen.
class EmptyTouchAutoActionDeal : public Component {
public:
    /// What happens at an end: it goes to the other one, or turns round.
    enum class LoopType { Restart, Yoyo };

    Ref<PromotScrollListPageSelect> pageSelect;
    int moveDirection = 1;  ///< 1 or -1.
    LoopType moveLoopType = LoopType::Restart;
    bool ignoreTimeScale = true;
    float actionIntervalAfterPointUp = 2;    ///< Seconds after a touch; 0 or less for the next.
    float actionIntervalAfterPreAction = 1;  ///< Seconds between steps.
    Event<> addtionActionAfterAutoAction;

    Ref<ScrollView> scrollRect;
    LayoutAxis scrollAxis = LayoutAxis::Horizontal;
    int elementOffset = 100;                  ///< The length of a step.
    float scrollContentTweenDuration = 0.5f;  ///< At most.
    Vec2 contentPositionRange;                ///< Worked out when first needed, unless it is set,
    bool alwayCaculatePositionRange = false;  ///< or before every step.

    Ref<Text> testInfo;          ///< Shows the timers.
    float detectTouchDelay = 0;  ///< A countdown that is only shown there.

    static void Describe(TypeInfo<EmptyTouchAutoActionDeal>& type);

    void TriggerAutoAction();
    void CheckTriggePageStepAction();
    void CheckTriggerScrollRectScrollContent();
    void CaculateScrollRectContentPositionRange();
    /// For designers: finds the carousel below it, or else a scroll view and the length of a step.
    void CheckPageSelectOrScrollItemInfo();
    void FreshTestInfo();

    void OnStart() override;
    void OnFrame() override;

private:
    float deltaTime() const;
    void RestartWait();

    float detectTouchDelayLeft = 0;
    float nextActionTimeLeft = -1;
    Tween preTweener;
};

}  // namespace kerbside
