#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Which pose stays the same when an object changes parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the hierarchy and in space. Without "Local", a name speaks of the world.
class Transform : public Component {
public:
    static void Describe(TypeInfo<Transform>& type);

    Ref<Transform> Parent() const { return parent; }
    Transform& Root();
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Transform>> Children() const;
    /// The list itself, for walks that change nothing.
    const std::vector<Transform*>& ChildList() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// None when the index is out of range.
    Ref<Transform> Child(int index) const;
    /// The descendant at a path such as "Post/Arm", active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;

    /// Becomes the last child. A parent from its own subtree is refused.
    void SetParent(Ref<Transform> newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vec3 LocalPosition() const { return position + LayoutOffset(); }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalAngles() const { return ToAngles(rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value) { SetStoredPosition(value - LayoutOffset()); }
    void SetLocalRotation(Quat value);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromAngles(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const {
        Matrix();
        return worldRotation;
    }
    Vec3 Angles() const { return ToAngles(Rotation()); }
    /// The product of the local scales, which ignores any skew.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetAngles(Vec3 degrees) { SetRotation(FromAngles(degrees)); }
    void SetPose(Vec3 newPosition, Quat newRotation);

    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    // A zero direction leaves the rotation as it is.
    void SetForward(Vec3 direction);
    void SetUp(Vec3 direction);
    void LookAt(Vec3 point) { SetForward(point - Position()); }

    /// Moves along its own axes, whatever its scale.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(rotation * FromAngles(degrees)); }
    void RotateAround(Vec3 point, Vec3 about, float degrees);

    /// From local space to the world.
    const Mat4& Matrix() const { return stale ? Compose() : worldMatrix; }
    Vec3 PointToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
    /// An axis of zero scale gives 0.
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    /// Differs from its last value whenever the world pose may have changed.
    uint32_t PoseVersion() const {
        Matrix();
        return poseVersion;
    }

protected:
    /// Added to the stored position; a subclass places itself within its parent by this, and calls
    /// MarkMoved when the result changes.
    virtual Vec3 LayoutOffset() const { return {}; }
    virtual void OnParentChanged() {}
    /// One came, went, or changed its place in the order.
    virtual void OnChildrenChanged() {}

    Vec3 StoredPosition() const { return position; }
    void SetStoredPosition(Vec3 value);
    void MarkMoved();

private:
    friend class Copier;
    friend class ObjectLoader;
    friend class World;

    /// Changes the hierarchy and nothing else.
    void Link(Transform* newParent);
    /// Works out the world matrix and rotation again, which `Matrix` does only when stale.
    const Mat4& Compose() const;

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;

    mutable Mat4 worldMatrix;
    mutable Quat worldRotation;
    mutable uint32_t poseVersion = 0;
    mutable bool stale = true;  ///< If so, all descendants are stale too.
};

}  // namespace kerbside
