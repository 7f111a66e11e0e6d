#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Eases one object's position after another's, and likewise a rotation. At the default rates it
/// keeps up exactly, below 100 frames a second.
class TransformTrack : public Component {
public:
    Ref<Transform> targetTrackPositionTransform;  ///< Followed.
    Ref<Transform> currentPositionTransform;      ///< Moved.
    Vec3 trackPositionFlag{1};      ///< Multiplies what is followed, so 0 holds an axis at 0.
    bool usePositionLerp = true;    ///< Without it, the position is simply copied.
    float positionLerpSpeed = 100;  ///< The share of the gap that would close in a second.
    bool trackPositionUseLocalSpace = false;

    // The same for the rotation, whose factors multiply the angles.
    Ref<Transform> targetTrackRotationTransform;
    Ref<Transform> currentRotationTransform;
    Vec3 trackRotationFlag{1};
    bool useRotationLerp = true;
    float rotationLerpSpeed = 100;
    bool trackRotationUseLocalSpace = false;

    // What it last aimed at.
    Vec3 targetPositionValue;
    Vec3 targetRotaitionValue;

    static void Describe(TypeInfo<TransformTrack>& type);

    void Track();
    /// For designers: its own object is the one that is moved and turned.
    void Reset();

    void OnFrame() override { Track(); }

private:
    void TrackPosition(Transform& moved, const Transform& target);
    void TrackRotation(Transform& turned, const Transform& target);
};

}  // namespace kerbside
