/*
 * Gives physics tests a ground, simple boxes and the physics of the current run.
 */
#pragma once

#include <fmt/core.h>

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace kerbside {

class PhysicsTest : public EngineTest {
protected:
    /// A slab whose top passes through the origin, rising towards +Z.
    void LayGround(float slopeDegrees = 0) {
        // The slab is 2 m thick and centred 1 m down, so turning it about the origin keeps the
        // origin on its surface.
        Spawn(fmt::format(R"(
            layer: Ground
            rotation: [{}, 0, 0]
            components: {{Collider: {{size: [2000, 2, 2000], centre: [0, -1, 0]}}}})",
                          -slopeDegrees));
    }

    Ref<SceneObject> Block(Vec3 position, Vec3 size, bool trigger = false) {
        // It gets no body, so it stays where it is put.
        const Ref<SceneObject> block = CreateObject("Block");
        block->GetTransform().SetPosition(position);
        const Ref<Collider> collider = block->AddComponent<Collider>();
        collider->size = size;
        collider->trigger = trigger;
        return block;
    }

    static Physics& Space() { return PerRun<Physics>(); }
};

}  // namespace kerbside
