#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Plays sound groups at moments in its object's life. An empty name plays nothing.
class EventSounds : public Component {
public:
    std::string onShow;  ///< When a tween on this object begins to show,
    std::string onHide;  ///< and to hide.
    std::string onEnable;

    static void Describe(TypeInfo<EventSounds>& type);

    /// For actions, which can bind a sound to any other event.
    void Play(const std::string& group);
    void QUNOUIShow() { Play(onShow); }
    void QUNOUIHide() { Play(onHide); }

    void OnEnable() override { Play(onEnable); }
};

}  // namespace kerbside
