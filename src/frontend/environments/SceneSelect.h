#pragma once

#include <memory>

#include "core/NotificationCenter.h"
#include "engine/scene/Component.h"

namespace kerbside {

class GDESceneDataData;
class LevelListMaker;
class SceneButton;
class UnlockAllItems_Scenes;

/// The screen on which the player unlocks and chooses an environment.
class SceneSelect : public Component {
public:
    static inline Ref<SceneSelect> _instance;

    Ref<UnlockAllItems_Scenes> unlockAllScenes;  ///< Optional.
    Ref<LevelListMaker> sceneCreator;
    Ref<SceneButton> nowButton;  ///< The one that `Sake` shakes.
    std::vector<Ref<SceneButton>> items;
    std::vector<std::shared_ptr<GDESceneDataData>> datas;  ///< In the order of `items`.

    static void Describe(TypeInfo<SceneSelect>& type);

    /// Makes the buttons the first time, and brings them up to date after that.
    void InitSceneItems();
    void FreshUnlockAllItem();
    void FreashInfo(const NotificationCenter::Notification&) {}
    void Sake();
    void OnBack();
    void OnNext();

    void OnStart() override;
};

}  // namespace kerbside
