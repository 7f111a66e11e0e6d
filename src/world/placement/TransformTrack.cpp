/*
 * Brings one transform to another's position, and one to another's rotation, whenever Track runs.
 * The two halves are independent: each has its own pair of transforms, factors, rate and choice of
 * space, and is skipped when either transform of its pair is missing. Each half first stores its
 * aim in a public field and then eases toward it.
 */
#include "world/placement/TransformTrack.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TransformTrack::Describe(TypeInfo<TransformTrack>& type) {
    type.Field("targetTrackPositionTransform", &TransformTrack::targetTrackPositionTransform)
        .Field("currentPositionTransform", &TransformTrack::currentPositionTransform)
        .Field("trackPositionFlag", &TransformTrack::trackPositionFlag)
        .Field("usePositionLerp", &TransformTrack::usePositionLerp)
        .Field("positionLerpSpeed", &TransformTrack::positionLerpSpeed)
        .Field("trackPositionUseLocalSpace", &TransformTrack::trackPositionUseLocalSpace)
        .Field("targetTrackRotationTransform", &TransformTrack::targetTrackRotationTransform)
        .Field("currentRotationTransform", &TransformTrack::currentRotationTransform)
        .Field("trackRotationFlag", &TransformTrack::trackRotationFlag)
        .Field("useRotationLerp", &TransformTrack::useRotationLerp)
        .Field("rotationLerpSpeed", &TransformTrack::rotationLerpSpeed)
        .Field("trackRotationUseLocalSpace", &TransformTrack::trackRotationUseLocalSpace)
        .Property("targetPositionValue", &TransformTrack::targetPositionValue)
        .Property("targetRotaitionValue", &TransformTrack::targetRotaitionValue)
        .Method("Track", &TransformTrack::Track)
        .Method("Reset", &TransformTrack::Reset);
}

void TransformTrack::Track() {
    if (currentPositionTransform && targetTrackPositionTransform) {
        TrackPosition(*currentPositionTransform, *targetTrackPositionTransform);
    }
    if (currentRotationTransform && targetTrackRotationTransform) {
        TrackRotation(*currentRotationTransform, *targetTrackRotationTransform);
    }
}

void TransformTrack::Reset() {
    // Both halves get the same object to act on. The followed transforms and all settings stay as
    // they were.
    currentPositionTransform = currentRotationTransform = GetTransform();
}

void TransformTrack::TrackPosition(Transform& moved, const Transform& target) {
    // At a rate of 100, a frame of 0.004 s gives 0.4, which closes 40% of the gap. From 0.01 s on
    // the share is 1 or more, so Lerp has to stop at the target or the position would overshoot.
    const float share = usePositionLerp ? positionLerpSpeed * Time::Delta() : 1;
    if (trackPositionUseLocalSpace) {
        // The factors scale the coordinates, not the movement. A target at (4, 2, 6) with factors
        // (1, 0, 1) gives the aim (4, 0, 6), whatever height the moved object had before.
        targetPositionValue = target.LocalPosition() * trackPositionFlag;
        // Each local position is relative to its own parent, so under different parents equal
        // values are different places in the world.
        moved.SetLocalPosition(Lerp(moved.LocalPosition(), targetPositionValue, share));
    } else {
        targetPositionValue = target.Position() * trackPositionFlag;
        moved.SetPosition(Lerp(moved.Position(), targetPositionValue, share));
    }
}

void TransformTrack::TrackRotation(Transform& turned, const Transform& target) {
    const float share = useRotationLerp ? rotationLerpSpeed * Time::Delta() : 1;
    if (trackRotationUseLocalSpace) {
        // The factors apply to the angles, so they must come in before the conversion to a
        // quaternion. A target turned by 90 about Y with a factor of 0.5 gives an aim of 45.
        targetRotaitionValue = target.LocalAngles() * trackRotationFlag;
        turned.SetLocalRotation(
            Slerp(turned.LocalRotation(), FromAngles(targetRotaitionValue), share));
    } else {
        targetRotaitionValue = target.Angles() * trackRotationFlag;
        // Easing between rotations rather than angles avoids the long way round, such as from 350
        // through 180 to 10.
        turned.SetRotation(Slerp(turned.Rotation(), FromAngles(targetRotaitionValue), share));
    }
}

}  // namespace kerbside
