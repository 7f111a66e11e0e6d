#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"

namespace kerbside {

/// One playing of a sound group, on an object of its own that goes when the sound is over.
class GroupSound : public AudioSource {
public:
    /// Plays after `delay` seconds of real time, from wherever `target` is, if there is one.
    void Begin(std::string groupName, float delay, Ref<Transform> target);
    /// Pauses the sound or its delay, or lets it go on.
    void SetHeld(bool hold);
    void FadeOut(float seconds);
    void End();

    const std::string& Group() const { return group; }

    void OnLateFrame() override;

private:
    void Follow();

    std::string group;
    Ref<Transform> followed;
    std::optional<float> delayLeft;
    float fadeRate = 0;  ///< Volume lost in a second.
    bool held = false;
};

}  // namespace kerbside
