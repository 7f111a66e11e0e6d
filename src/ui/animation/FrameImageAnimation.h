#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// A flip-book: shows one object after another, and hides the others by a scale of zero.
class FrameImageAnimation : public Component {
public:
    bool ignoreTimeScale = false;
    float frameInterval = 0;  ///< Seconds.
    Ref<Transform> framesParent;
    std::vector<Ref<Transform>> frames;

    float nextLeftTime = 0;  ///< Seconds until the next frame.
    int currentStateIndex = -1;

    static void Describe(TypeInfo<FrameImageAnimation>& type);

    void NextFrameState();
    /// An index out of range hides all frames.
    void SetFrameIndex(int targetIndex);
    /// Makes the children of `framesParent` the frames.
    void GetFrames();

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
