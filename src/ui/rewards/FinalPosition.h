#pragma once

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Marks a place that effects fly to.
class FinalPosition : public Component {
public:
    enum class PositionType {
        Money,
        Gold,
        Hp,
        LevelTime,
        ChallengeTime,
        Score,
        Bullet,
        Gun,
        None,
        Oil,
        FWindow,
        CheckPoints,
        TokenKeys,
    };

    PositionType positionType = PositionType::Money;

    static void Describe(TypeInfo<FinalPosition>& type);

    /// The one of that kind that was enabled last, or none.
    static Ref<FinalPosition> GetFinalPosition(PositionType positionType);
    /// Where dialogs go: the marked place, or else the object named "FWindow", or else none.
    static Ref<Transform> GetFWindow();

    void OnEnable() override { AddToList(this); }
    void OnDisable() override { RemoveFromList(this); }

private:
    static void AddToList(Ref<FinalPosition> target);
    static void RemoveFromList(Ref<FinalPosition> target);

    static inline RunLocal<std::vector<Ref<FinalPosition>>> positionList;
};

}  // namespace kerbside
