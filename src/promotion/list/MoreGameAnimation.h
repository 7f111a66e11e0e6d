#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace kerbside {

class UiAnimation;

/// An icon that draws the eye now and then, while the list of other games is ready.
class MoreGameAnimation : public Component {
public:
    Ref<SceneObject> hasObject;  ///< Shown while the list is ready,
    Ref<SceneObject> noObject;   ///< and this while it is not.
    Ref<UiAnimation> iconAnimation;
    float timeDuration = 0;                   ///< Real seconds between two animations.
    std::string uitweenname = "BrindoShake";  ///< The panel tween that follows each.

    static void Describe(TypeInfo<MoreGameAnimation>& type);

    void EndPlayAnimation();

    void OnStart() override { timer = timeDuration; }
    void OnFrame() override;

private:
    float timer = 0;
    bool isPlaying = false;
};

}  // namespace kerbside
