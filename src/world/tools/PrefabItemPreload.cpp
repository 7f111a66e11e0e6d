/*
 * Makes hidden copies of listed templates ahead of use, spread over time. `LoadPrefabItems` starts
 * a task that waits for the delay, then goes through the list with a pause after each copy. The
 * copies are kept as children of this object.
 */
#include "world/tools/PrefabItemPreload.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void PrefabItemPreload::Describe(TypeInfo<PrefabItemPreload>& type) {
    type.Field("onlyPreloadInEachStartUp", &PrefabItemPreload::onlyPreloadInEachStartUp)
        .Field("delayTime", &PrefabItemPreload::delayTime)
        .Field("itemLoadInterval", &PrefabItemPreload::itemLoadInterval)
        .Field("prefabItemList", &PrefabItemPreload::prefabItemList)
        .Field("destroyObjectWhenFinish", &PrefabItemPreload::destroyObjectWhenFinish)
        .Property("currentIndex", &PrefabItemPreload::currentIndex)
        .Method("LoadPrefabItems", &PrefabItemPreload::LoadPrefabItems);
}

void PrefabItemPreload::LoadPrefabItems() {
    // The flag is set on any call, but it stops a repeat just when `onlyPreloadInEachStartUp` is
    // on.
    if (std::exchange(*hasPreload, true) && onlyPreloadInEachStartUp) return;
    // The task and the copies belong to this object, so it has to outlast a change of scene.
    KeepAcrossScenes(GetObject());
    StartTask(LoadAfterDelay());
}

Task PrefabItemPreload::LoadAfterDelay() {
    co_await RealSeconds(delayTime);
    co_await LoadPrefabItemEnumerator();
}

Task PrefabItemPreload::LoadPrefabItemEnumerator() {
    itemInstance.clear();
    // The counter is a member, so progress can be read from outside; after the loop it equals the
    // list's size.
    for (currentIndex = 0; currentIndex < std::ssize(prefabItemList); ++currentIndex) {
        const Template source = prefabItemList[static_cast<size_t>(currentIndex)];
        const Ref<SceneObject> copy = source ? Instantiate(source) : nullptr;
        // An empty slot or a failed copy is passed over without a pause.
        if (!copy) continue;
        copy->GetTransform().SetParent(GetTransform());
        copy->SetActive(false);
        itemInstance.push_back(copy);
        co_await Seconds(itemLoadInterval);
    }
    if (destroyObjectWhenFinish) Destroy(GetObject());
}

}  // namespace kerbside
