/*
 * Works out where each joint is and draws the model's parts there. Draw and JointPosition both go
 * through Pose, which binds the joints to a new model, places them from parent to child and then
 * bends limbs towards their goals. The bones are shared working state in the figure's own space,
 * in the order of the rig's joints, and are up to date only after Pose has returned true.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

/// Where the middle joint of a limb goes for its end to be `span` away from its root.
Vec3 Elbow(Vec3 span, float upperLength, float lowerLength, Vec3 bendTowards) {
    const Vec3 along = Normalised(span);
    // A target out of reach gives a straight limb, and one at the root does not divide by zero.
    const float distance = Clamp(Length(span), 1e-3f, upperLength + lowerLength);
    // The law of cosines gives the angle at the root: lengths 3 and 4 with a distance of 5 give 18
    // / 30 = 0.6, about 53 degrees.
    const float cosine =
        (upperLength * upperLength + distance * distance - lowerLength * lowerLength) /
        (2 * upperLength * distance);
    const float angle = std::acos(Clamp(cosine, -1, 1));
    // Only the part of the bend direction at right angles to the span is used, which keeps the
    // joint exactly upperLength from the root.
    const Vec3 aside = Normalised(bendTowards - along * Dot(bendTowards, along));
    return (along * std::cos(angle) + aside * std::sin(angle)) * upperLength;
}

}  // namespace

void Figure::Describe(TypeInfo<Figure>& type) {
    type.Base<MeshRenderer>();
}

std::optional<Vec3> Figure::JointPosition(std::string_view name) {
    // Poses afresh, so the answer does not depend on the figure having been drawn.
    const auto joint = Pose() ? animator->rig->FindJoint(name) : std::nullopt;
    if (!joint) return std::nullopt;
    return GetTransform().PointToWorld(bones[*joint].position);
}

Bounds Figure::WorldBounds() const {
    if (!GetModel()) return {};
    // Limbs swing beyond the bounds of the model at rest.
    Bounds reach = GetModel()->Whole().bounds;
    // A model of 3 by 4 by 12 has a diagonal of 13 and grows by 3.25 on every side.
    const Vec3 margin(Length(reach.Size()) / 4);
    reach.min -= margin;
    reach.max += margin;
    return reach.Transformed(GetTransform().Matrix());
}

void Figure::Draw(DrawList& list, const DrawList::Sight& sight) {
    if (!Pose()) return;
    const bool far = sight.distance > farDistance;
    for (const Bone& bone : bones) {
        // A joint without a part still carries its children, but has nothing to draw.
        if (!bone.form) continue;
        const Mat4 matrix =
            GetTransform().Matrix() * ComposeMatrix(bone.position, bone.rotation, Vec3(1));
        for (const Model::Mesh& mesh : far ? bone.form->farMeshes : bone.form->nearMeshes) {
            list.AddMesh(mesh, matrix, PaintOf(*mesh.source), sight, nullptr);
        }
    }
}

bool Figure::Pose() {
    if (!animator) animator = GetComponent<Animator>();
    if (!animator || !animator->rig || !GetModel()) return false;
    if (boundModel != GetModel()) Bind();

    // Parents come earlier in the list, so a parent's place is already worked out when its child
    // needs it.
    for (size_t i = 0; i < bones.size(); ++i) {
        const auto above = animator->rig->Joints()[i].parent;
        const Bone parent = above ? bones[*above] : Bone();
        const JointPose pose = animator->Pose(i);
        Bone& bone = bones[i];
        bone.position =
            parent.position + parent.rotation * (bone.pivot - parent.pivot + pose.offset);
        bone.rotation = parent.rotation * FromAngles(pose.angles);
    }
    // Goals come last because Reach starts from where the clips put the limb's root.
    for (Limb limb : {Limb::LeftFoot, Limb::RightFoot, Limb::LeftHand, Limb::RightHand}) {
        if (const Ref<Transform> goal = animator->Goal(limb)) Reach(limb, *goal);
    }
    return true;
}

void Figure::Bind() {
    boundModel = GetModel();
    bones.clear();
    for (const Rig::Joint& joint : animator->rig->Joints()) {
        Bone bone;
        if (const ModelPart* shape = boundModel->Data().FindPart(joint.name)) {
            bone.form = boundModel->Part(joint.name);
            bone.pivot = shape->pivot;
        } else if (joint.parent) {
            // A joint without a part sits on its parent's pivot, so it adds no length of its own.
            bone.pivot = bones[*joint.parent].pivot;
        }
        bones.push_back(bone);
    }
    if (!Part().empty()) return;
    for (const ModelPart& shape : boundModel->Data().parts) {
        // Such a part is only reported: Draw goes by joints and will not show it.
        if (shape.bounds.IsEmpty() || animator->rig->FindJoint(shape.name)) continue;
        Log::Fault("{}: the part '{}' is no joint of {}", Path(), shape.name,
                   animator->rig->Name());
    }
}

void Figure::Reach(Limb limb, const Transform& goal) {
    const std::vector<Rig::Joint>& joints = animator->rig->Joints();
    const auto endJoint = animator->rig->FindJoint(EnumName(limb));
    const auto middleJoint = endJoint ? joints[*endJoint].parent : std::nullopt;
    const auto rootJoint = middleJoint ? joints[*middleJoint].parent : std::nullopt;
    // A limb needs a joint of its own name with two ancestors; otherwise the clips' pose stands.
    if (!rootJoint) return;
    Bone& root = bones[*rootJoint];
    Bone& middle = bones[*middleJoint];
    Bone& end = bones[*endJoint];
    const Vec3 upper = middle.pivot - root.pivot;
    const Vec3 lower = end.pivot - middle.pivot;
    // The middle joint may have taken over its parent's pivot, which leaves no direction to turn
    // and no length to divide by.
    if (Length(upper) == 0) return;

    // Knees bend forward; elbows bend back and down.
    const bool leg = limb == Limb::LeftFoot || limb == Limb::RightFoot;
    const Vec3 bendTowards = leg ? Vec3(0, 0.5f, 1) : Vec3(0, -1, -1);
    // Goals are in the world, bones in the figure's space.
    const Vec3 target = GetTransform().PointToLocal(goal.Position());
    const Vec3 elbow = Elbow(target - root.position, Length(upper), Length(lower), bendTowards);

    root.rotation = FromToRotation(upper, elbow);
    middle.position = root.position + root.rotation * upper;
    // The lower bone is first carried along by the upper one, then turned from there towards the
    // target.
    middle.rotation =
        FromToRotation(root.rotation * lower, target - middle.position) * root.rotation;
    end.position = middle.position + middle.rotation * lower;
    end.rotation = Inverse(GetTransform().Rotation()) * goal.Rotation();
}

}  // namespace kerbside
