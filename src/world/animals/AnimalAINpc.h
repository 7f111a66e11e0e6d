#pragma once

#include <string>
#include <vector>

#include "world/animals/DinosaurAINpc.h"

namespace kerbside {

/// An animal that picks its own clips, and bolts when the player's vehicle enters its trigger.
class AnimalAINpc : public DinosaurAINpc {
public:
    Ref<Animator> animation;
    std::string walkAni;
    std::string run;
    std::vector<std::string> idles;

    int idleNum = 0;
    bool inIdle = false;
    std::string preIdleAnimation;  ///< Not used.

    static void Describe(TypeInfo<AnimalAINpc>& type);

    void animatorTest(float pace, Vec3 along) override;
    void doAi() override;
    void idle() override;
    void setOnGround() { aiOnGround(); }

    void OnTriggerEnter(Collider& other) override;

protected:
    /// Shows the movement of a state other than `idle`.
    virtual void ShowGait(DinosaurStates gait);
    void Show(const std::string& clip, float playbackSpeed);
};

}  // namespace kerbside
