#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The player's ears, usually on the camera. Without one, every sound is heard evenly.
class AudioListener : public Component {
public:
    /// Of those that are enabled, the one that was enabled last.
    static Ref<AudioListener> Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerbside
