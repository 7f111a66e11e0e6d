/*
 * Judges an entering collider by the root of its hierarchy, so that a part of an "NPC" car deep
 * below the root also stops the guide.
 */
#include "world/traffic/NPCExitTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "world/traffic/NPCCarGuider.h"

namespace kerbside {

void NPCExitTrigger::OnTriggerEnter(Collider& other) {
    const Transform& root = other.GetTransform().Root();
    if (root.Name() != "NPC") return;
    if (const auto guide = root.GetComponent<NPCCarGuider>()) guide->Stop();
}

}  // namespace kerbside
