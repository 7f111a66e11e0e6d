/*
 * Decides the engine's time scale from two pieces of state, the scale last asked for and the list
 * of objects that hold a freeze lock. The static calls work on one shared instance, which
 * GetInstance finds or makes on demand. OnFrame writes 0 to the engine while the list has entries
 * and restores the remembered scale once it is empty.
 */
#include "core/TimeManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TimeManager::Describe(TypeInfo<TimeManager>& type) {
    type.Property("scale", [](const TimeManager&) { return Scale(); })
        .Property("lockTimeFreezeItemsCount", &TimeManager::lockTimeFreezeItemsCount)
        .Method("SetScale", &TimeManager::SetScale)
        .Method("FreezeTime", &TimeManager::FreezeTime)
        .Method("UnFreezeTime", &TimeManager::UnFreezeTime)
        .Method("AddLockTimeFreezeItem", &TimeManager::AddLockTimeFreezeItem)
        .Method("RemoveLockTimeFreezeItem", &TimeManager::RemoveLockTimeFreezeItem);
}

Ref<TimeManager> TimeManager::GetInstance() {
    if (instance) return instance;
    // One that the scene holds may not have been created yet; any others remove themselves then.
    instance = FindComponent<TimeManager>();
    if (!instance) instance = CreateObject("TimeManager")->AddComponent<TimeManager>();
    instance->Init();
    return instance;
}

void TimeManager::OnCreate() {
    if (instance && instance != this) {
        // In play the object lives on until the end of the frame, and this flag keeps the surplus
        // manager's OnFrame from touching the scale until then.
        willDestroy = true;
        Destroy(GetObject());
        return;
    }
    instance = this;
    Init();
    KeepAcrossScenes(this);
}

void TimeManager::Init() {
    // Both GetInstance and OnCreate call this. A second run during a freeze would read the
    // engine's 0 and remember it as the scale to return to.
    if (std::exchange(initialised, true)) return;
    preTimeScale = Time::Scale();
    GetObject().SetName("TimeManager");
}

void TimeManager::OnFrame() {
    if (willDestroy) return;
    if (!lockTimeFreezeItems.empty()) {
        Time::SetScale(0);
        // Dropped after the scale is set, so the lock of a destroyed object still counts for this
        // frame and time resumes in the next.
        std::erase(lockTimeFreezeItems, nullptr);
    } else if (Time::Scale() != preTimeScale) {
        Time::SetScale(preTimeScale);
        Log::Info("Fix TimeSale :{}", preTimeScale);
    }
}

float TimeManager::Scale() {
    const Ref<TimeManager> manager = GetInstance();
    // Answers from the list, so a new lock shows here before OnFrame has passed it to the engine.
    return manager->lockTimeFreezeItems.empty() ? manager->preTimeScale : 0;
}

void TimeManager::SetScale(float value) {
    const Ref<TimeManager> manager = GetInstance();
    manager->preTimeScale = std::max(value, 0.0f);
    // During a freeze the value is only remembered, and OnFrame applies it when the last lock is
    // gone.
    if (manager->lockTimeFreezeItems.empty()) Time::SetScale(value);
}

void TimeManager::FreezeTime(Ref<SceneObject> item) {
    GetInstance()->AddLockTimeFreezeItem(item);
}

void TimeManager::UnFreezeTime(Ref<SceneObject> item) {
    // Avoids GetInstance, which would create a manager just to release a lock that cannot exist.
    if (instance) instance->RemoveLockTimeFreezeItem(item);
}

void TimeManager::AddLockTimeFreezeItem(Ref<SceneObject> item) {
    // Keeps one lock for each object, so freezing twice still takes a single unfreeze.
    RemoveLockTimeFreezeItem(item);
    lockTimeFreezeItems.push_back(item);
}

void TimeManager::RemoveLockTimeFreezeItem(Ref<SceneObject> item) {
    std::erase(lockTimeFreezeItems, item);
}

}  // namespace kerbside
