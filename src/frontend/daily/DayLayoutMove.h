#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class DailyBonusControl;
class RectTransform;
class RowLayout;

/// Scrolls a strip of days that is longer than its view to the current day.
class DayLayoutMove : public Component {
public:
    Ref<RectTransform> LayoutRoot;             ///< The strip.
    Ref<DailyBonusControl> dailyBonusControl;  ///< By default the object's own.
    Ref<RowLayout> horizontalLayoutGroup;      ///< By default the first below it.
    float offset_XX = 0;                ///< Where that day stands, from the first day's left edge.
    int showNumber = 5;                 ///< Days in view at once.
    bool AlwaysUpdatePosition = false;  ///< Holds the strip there, for finding the offset.

    static void Describe(TypeInfo<DayLayoutMove>& type);

    /// A strip that fits its view stays where it is, and can no longer be dragged.
    void FreshPosition();

    void OnStart() override;
    void OnFrame() override;

private:
    /// How far the strip must move from its start. The first days leave it there.
    float Shift() const;
    Task Glide(float target);
    float StripX() const;
    void SetStripX(float x);

    float LayoutRootX = 0;  ///< Where the strip started.
};

}  // namespace kerbside
