#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace kerbside {

/// Keeps a value moving from its start to its end, in real time, from the moment it starts.
class LoopingTween : public Component {
public:
    float delay = 0;  ///< Seconds.
    float duration = 1;
    Ease easeType = Ease::Linear;
    int loopCount = Tween::endless;
    LoopType loopType = LoopType::Restart;

    static void Describe(TypeInfo<LoopingTween>& type);

    /// Begins again from the start value.
    void StartTween();
    /// Leaves the value where it is.
    void EndTween();

    void OnStart() override { StartTween(); }
    void OnDestroy() override { EndTween(); }

protected:
    /// What the tween belongs to; ending it ends all tweens of that. None for nothing to move.
    virtual Ref<Object> Target() = 0;
    /// Shows the start value, and makes the tween to the end value.
    virtual Tween Rewind() = 0;
};

}  // namespace kerbside
