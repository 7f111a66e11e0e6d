/*
 * Plays a flip-book by showing one of several child objects at a time. A countdown runs in
 * OnFrame, and each time it runs out NextFrameState moves to the next frame and sets it again.
 */
#include "ui/animation/FrameImageAnimation.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void FrameImageAnimation::Describe(TypeInfo<FrameImageAnimation>& type) {
    type.Field("ignoreTimeScale", &FrameImageAnimation::ignoreTimeScale)
        .Field("frameInterval", &FrameImageAnimation::frameInterval)
        .Field("framesParent", &FrameImageAnimation::framesParent)
        .Field("frames", &FrameImageAnimation::frames)
        .Property("currentStateIndex", &FrameImageAnimation::currentStateIndex)
        .Method("NextFrameState", &FrameImageAnimation::NextFrameState)
        .Method("SetFrameIndex", &FrameImageAnimation::SetFrameIndex)
        .Method("GetFrames", &FrameImageAnimation::GetFrames);
}

void FrameImageAnimation::OnStart() {
    if (frames.empty()) {
        // With no frames there is nothing to step through, so the component switches itself off.
        SetEnabled(false);
        return;
    }
    // NextFrameState adds 1, so starting from -1 shows frame 0 first.
    currentStateIndex = -1;
    NextFrameState();
}

void FrameImageAnimation::OnFrame() {
    nextLeftTime -= ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (nextLeftTime <= 0) NextFrameState();
}

void FrameImageAnimation::NextFrameState() {
    // With three frames, index 2 is followed by 3, which wraps to 0.
    SetFrameIndex(WrapIndex(currentStateIndex + 1, static_cast<int>(frames.size())));
    // Starts a full interval and drops any overshoot. At an interval of 0.1 and steps of 0.04 the
    // countdown goes 0.06, 0.02, -0.02, so the frame changes on every third step.
    nextLeftTime = frameInterval;
}

void FrameImageAnimation::SetFrameIndex(int targetIndex) {
    currentStateIndex = targetIndex;
    for (int i = 0; i < std::ssize(frames); ++i) {
        // Frames are hidden by a scale of 0 and stay active. An index outside the list hides them
        // all.
        if (frames[i]) frames[i]->SetLocalScale(Vec3(i == targetIndex ? 1 : 0));
    }
}

void FrameImageAnimation::GetFrames() {
    frames.clear();
    // Without a parent the list is left empty.
    if (framesParent) frames = framesParent->Children();
}

}  // namespace kerbside
