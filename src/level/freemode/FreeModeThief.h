#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

class Animator;
class CharacterController;
class ParticleEmitter;
class Renderer;

/// A thief who loiters within his home zone, and gives up his takings when he is rammed.
class FreeModeThief : public Component {
public:
    enum class ThiefState { walk, work, back, turn };

    Ref<SceneObject> SphereTrigger;  ///< The home zone: a trigger named "CheckCollider".
    std::vector<Ref<Renderer>> renderers;
    Ref<ParticleEmitter> effect;
    Event<> onHit;

    bool isInCheck = true;  ///< He is in his zone.
    ThiefState state = ThiefState::walk;
    Vec3 StartPoint;
    bool isTrun = false;  ///< Not used.

    static void Describe(TypeInfo<FreeModeThief>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Chooses to walk, to turn or to work.
    void Think();
    void turn();
    void Walk();
    Task think();

private:
    void StartThinking();
    void GoHome();

    Ref<CharacterController> cc;
    Ref<Animator> animator;
};

}  // namespace kerbside
