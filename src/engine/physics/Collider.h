#pragma once

#include <cstdint>

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Solver.h"
#include "engine/scene/AwakeWhileAuthoring.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

class Body;

/// A shape that blocks, or as a trigger only senses. It belongs to the nearest `Body` at or above
/// its object; without one it is fixed scenery.
///
/// A trigger senses bodies and characters, and meets another trigger when one of the two is on a
/// body. Fixed solids never set one off.
class Collider : public Component, public AwakeWhileAuthoring {
public:
    enum class Shape { Box, Sphere, Capsule };

    // Authored, or set right after the collider is added. The object's scale applies.
    Shape shape = Shape::Box;
    Vec3 centre;
    Vec3 size{1};         ///< Of a box.
    float radius = 0.5f;  ///< Of a sphere or capsule.
    float height = 2;     ///< Of a capsule, which stands upright, caps included.
    bool trigger = false;

    static void Describe(TypeInfo<Collider>& type);

    /// Null for fixed scenery and for characters.
    Body* AttachedBody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformMoved() override;

private:
    friend class Body;
    friend class CharacterController;
    friend class ColliderTree;
    friend class Contacts;
    friend class Physics;

    Volume Measure() const;
    void MarkStale();
    void Place();
    void Attach(Body* owner);
    void MoveTo(const Volume& place);
    bool Mobile() const { return character || body; }
    ColliderTree& Tree() const;
    Solver::Filter Filter() const;

    Ref<Body> body;
    Volume volume;        ///< In the world.
    Volume volumeOnBody;  ///< Relative to the body's object.
    ColliderTree::Leaf* leaf = nullptr;
    Solver::Solid* fixedSolid = nullptr;
    uint32_t serial = 0;  ///< New with every enabling, and 0 while disabled.
    bool character = false;
    bool stale = false;
    bool moved = false;  ///< Since overlaps were last looked for.
    /// The fixed triggers about a mover, which those it overlaps are picked from.
    ColliderTree::Nearby triggersAbout;
};

}  // namespace kerbside
