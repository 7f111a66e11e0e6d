#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// A scene on its way in. A task that holds it waits with `co_await load->Finished()`.
class SceneLoad {
public:
    enum class Mode { Single, Additive };
    static constexpr float heldProgress = 0.9f;

    SceneLoad(std::string name, Mode mode) : name(std::move(name)), mode(mode) {}

    /// From 0 to 1. It stays at `heldProgress` while activation is not allowed.
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    Wait Finished() const;

    /// Allowed unless told otherwise. The scene comes no earlier than the frame after this.
    void AllowActivation(bool allow);

private:
    friend class Scenes;

    /// Does one frame's share of the work. Returns whether the objects are ready.
    bool Prepare();
    bool MayActivate() const;
    void Discard();

    std::string name;
    Mode mode;
    Value document;
    std::vector<std::string> templates;  ///< Those that the scene is made of.
    size_t stepsDone = 0;
    std::vector<Ref<SceneObject>> roots;
    float progress = 0;
    int64_t allowedInFrame = -1;
    bool allowed = true;
    bool immediate = false;
    bool done = false;
};

}  // namespace kerbside
