#pragma once

#include <memory>
#include <string>

#include "engine/content/SceneLoad.h"

namespace kerbside {

/// Changes between the files below assets/scenes. Every change happens between two frames; a scene
/// that is missing or broken is logged as a fault, and the current one stays.
class Scenes {
public:
    using Mode = SceneLoad::Mode;

    static const std::string& ActiveName();
    /// The scene at a build index of the project; empty when there is none.
    static std::string NameAt(int index);
    static bool Exists(const std::string& name);

    /// At the end of this frame.
    static void Load(const std::string& name, Mode mode = Mode::Single);
    /// Over the next frames.
    static std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, Mode mode = Mode::Single);

    /// Moves the loads along; called between frames. Returns whether a scene took the place of
    /// the last one.
    static bool Advance();

private:
    static void Activate(SceneLoad& load);
};

}  // namespace kerbside
