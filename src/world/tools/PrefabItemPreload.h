#pragma once

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/content/Template.h"

namespace kerbside {

/// Makes a hidden copy of some templates, one at a time, so that what they use is loaded before it
/// is needed. A preloader that goes to work survives scene loads.
class PrefabItemPreload : public Component {
public:
    static inline RunLocal<bool> hasPreload;

    bool onlyPreloadInEachStartUp = true;  ///< Stays idle when any preloader has gone to work.
    float delayTime = 1;                   ///< Seconds of real time before the first copy.
    float itemLoadInterval = 1;            ///< Seconds of game time after each.
    std::vector<Template> prefabItemList;
    bool destroyObjectWhenFinish = false;

    std::vector<Ref<SceneObject>> itemInstance;
    int currentIndex = 0;

    static void Describe(TypeInfo<PrefabItemPreload>& type);

    void LoadPrefabItems();
    Task LoadPrefabItemEnumerator();

    void OnStart() override { LoadPrefabItems(); }

private:
    Task LoadAfterDelay();
};

}  // namespace kerbside
