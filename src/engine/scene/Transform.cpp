/*
 * Keeps the tree of transforms and their poses. Only the local position, rotation and scale are
 * set directly; the world setters convert through the parent and end in the local ones, which call
 * MarkMoved on a change. World matrix and rotation are caches that Compose rebuilds when a stale
 * pose is next read. A change of parent goes through Link, and both it and reordering raise the
 * World's structureVersion.
 */
#include "engine/scene/Transform.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

// Divides axis by axis and takes the fallback where the divisor is almost zero: (6, 4, 2) by (2,
// 0, 1) with fallback (1, 1, 1) gives (3, 1, 2).
Vec3 DivideOr(Vec3 value, Vec3 by, Vec3 fallback) {
    for (int i = 0; i < 3; ++i)
        value[i] = std::abs(by[i]) > 1e-12f ? value[i] / by[i] : fallback[i];
    return value;
}

// The index counts places in the list without the item: moving A to 1 in A, B, C gives B, A, C.
// Clamping after the erase makes the largest index mean the end.
void MoveWithin(std::vector<Transform*>& list, Transform* item, int index) {
    std::erase(list, item);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), item);
}

}  // namespace

void Transform::Describe(TypeInfo<Transform>& type) {
    type.Property("position", &Transform::StoredPosition, &Transform::SetStoredPosition)
        .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {children.begin(), children.end()};
}

Ref<Transform> Transform::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[static_cast<size_t>(index)] : nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a dead end below one leads on to the next.
        if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Transform::Link(Transform* newParent) {
    Transform* oldParent = std::exchange(parent, newParent);
    if (oldParent) std::erase(oldParent->children, this);
    if (newParent) newParent->children.push_back(this);
    ++World::Current().structureVersion;
    // Hooks may run from here on, OnTransformMoved among them, so both child lists are already up
    // to date.
    MarkMoved();
    OnParentChanged();
    if (oldParent) oldParent->OnChildrenChanged();
    if (newParent) newParent->OnChildrenChanged();
}

void Transform::SetParent(Ref<Transform> newParent, Keep keep) {
    if (newParent == parent) return;
    // IsWithin is true for the transform itself as well. Either case would close a loop in the
    // parent chain, and Root would not end.
    if (newParent && newParent->IsWithin(*this)) {
        Log::Error("{} cannot become a child of {}", Path(), newParent->Path());
        return;
    }
    // The world pose must be read before Link, while the chain still leads through the old parent.
    const Vec3 oldPosition = Position();
    const Quat oldRotation = Rotation();
    const Vec3 oldScale = Scale();
    const SceneObject& oldRoot = Root().GetObject();

    World& world = World::Current();
    // A transform that becomes a root takes this flag over from the root it leaves; one that gains
    // a parent loses it. The value passed to MoveRoot follows the same rule.
    GetObject().kept = !newParent && oldRoot.kept;
    world.MoveRoot(*this, !newParent && oldRoot.inScene);
    Link(newParent.Get());
    if (keep == Keep::WorldPose) {
        SetPose(oldPosition, oldRotation);
        // An old world scale of 2 under a parent of scale 4 becomes a local 0.5. Where the
        // parent's scale is zero, the local scale stays as it was.
        SetLocalScale(parent ? DivideOr(oldScale, parent->Scale(), scale) : oldScale);
    }
    world.Refresh(std::vector<Ref<SceneObject>>{GetObject()});
}

int Transform::SiblingIndex() const {
    const auto& siblings = parent ? parent->children : World::Current().roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    World& world = World::Current();
    ++world.structureVersion;
    if (parent) {
        MoveWithin(parent->children, this, index);
        parent->OnChildrenChanged();
    } else if (GetObject().inScene) {
        MoveWithin(world.roots, this, index);
    }
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetStoredPosition(Vec3 value) {
    if (std::exchange(position, value) != value) MarkMoved();
}

void Transform::SetLocalRotation(Quat value) {
    if (rotation == value) return;
    rotation = glm::normalize(value);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) MarkMoved();
}

void Transform::MarkMoved() {
    // Descendants of a stale transform are stale already, so the walk can stop. Until the pose is
    // read again, further changes therefore send no more OnTransformMoved.
    if (stale) return;
    // Set before the hooks run, so a hook that reads the pose gets the new one.
    stale = true;
    for (Transform* child : children) child->MarkMoved();
    for (const auto& component : GetObject().components) {
        if ((component->GetType().hooks & Type::TransformMoved) && component->IsRunning()) {
            component->OnTransformMoved();
        }
    }
}

const Mat4& Transform::Compose() const {
    worldMatrix = ComposeMatrix(LocalPosition(), rotation, scale);
    worldRotation = rotation;
    if (parent) {
        // Matrix also brings the parent's worldRotation up to date, so the next line can read the
        // field directly. Composing ancestors first keeps a fresh transform from having a stale
        // one above it.
        worldMatrix = parent->Matrix() * worldMatrix;
        worldRotation = parent->worldRotation * rotation;
    }
    ++poseVersion;
    stale = false;
    return worldMatrix;
}

Vec3 Transform::Scale() const {
    return parent ? parent->Scale() * scale : scale;
}

// Undoes each level from the root down, in the reverse order of Compose: offset, rotation, scale.
// For a root at (1, 0, 0) with scale 2 and no rotation, (5, 0, 0) becomes (2, 0, 0).
Vec3 Transform::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parent ? parent->PointToLocal(world) : world;
    return DivideOr(Inverse(rotation) * (inParent - LocalPosition()), scale, {});
}

void Transform::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void Transform::SetRotation(Quat value) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * value : value);
}

void Transform::SetPose(Vec3 newPosition, Quat newRotation) {
    SetPosition(newPosition);
    SetRotation(newRotation);
}

void Transform::SetForward(Vec3 direction) {
    if (Normalised(direction) != Vec3{}) SetRotation(LookRotation(direction));
}

void Transform::SetUp(Vec3 direction) {
    // The new rotation depends on the direction alone, so the earlier heading is lost.
    if (Normalised(direction) != Vec3{}) SetRotation(FromToRotation(axis::up, direction));
}

void Transform::RotateAround(Vec3 point, Vec3 about, float degrees) {
    const Quat turn = AngleAxis(degrees, about);
    // Both arguments are worked out from the old pose before SetPose changes it. A half turn about
    // the y axis through (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0).
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

}  // namespace kerbside
