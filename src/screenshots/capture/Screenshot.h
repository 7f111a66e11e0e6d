#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Clears objects out of one frame, for whoever takes its picture; it writes no file itself. The
/// first one to start lasts for the whole run.
class Screenshot : public Component {
public:
    static inline Ref<Screenshot> instance;

    std::vector<Ref<SceneObject>> disableGameObject;

    static void Describe(TypeInfo<Screenshot>& type);

    void OnStart() override;
    void Init();

    /// Hides the objects until the end of this frame.
    void GetScreenShot();

    /// The scene's name and the local time, as in "ingameDay2026-12-20-4-52-7".
    static std::string GetFileName();
    static std::string GetSceneName();
    static std::string FolderSeparatedStr();

    static std::string GetPreFileLocation();
    static void SaveFileLocationHistroy(const std::string& targetLocation);

private:
    Task StartGetScreenShot();

    TaskHandle hiding;
};

}  // namespace kerbside
