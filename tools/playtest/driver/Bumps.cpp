/*
 * Turns collision callbacks into a list of names, after dropping triggers, character controllers,
 * the ground and foliage.
 */
#include "playtest/driver/Bumps.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside::playtest {

void Bumps::Describe(TypeInfo<Bumps>&) {}

void Bumps::OnCollisionEnter(const Collision& collision) {
    const Collider& other = collision.other;
    if (other.trigger || other.GetComponent<CharacterController>()) return;
    const Project& project = Project::Current();
    if (other.Layer() == project.LayerIndex("Ground") ||
        other.Layer() == project.LayerIndex("Foliage"))
        return;
    // Each new collision adds an entry, so hitting the same thing twice counts as two.
    touched.push_back(other.GetTransform().Root().Name() + "/" + other.GetObject().Name());
}

}  // namespace kerbside::playtest
