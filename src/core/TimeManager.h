#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// The only owner of the game's time scale. While any object holds a freeze lock the scale is 0,
/// whatever was asked for.
class TimeManager : public Component {
public:
    static void Describe(TypeInfo<TimeManager>& type);

    static Ref<TimeManager> GetInstance();
    static Ref<TimeManager> Instance() { return GetInstance(); }
    /// Never creates one.
    static Ref<TimeManager> UnSafeInstance() { return instance; }

    static float Scale();
    static void SetScale(float value);
    static bool IsTimeFreeze() { return Scale() <= 0.001f; }

    /// The lock reaches the engine with the next frame, and goes with its object.
    static void FreezeTime(Ref<SceneObject> item);
    static void UnFreezeTime(Ref<SceneObject> item);

    void AddLockTimeFreezeItem(Ref<SceneObject> item);
    void RemoveLockTimeFreezeItem(Ref<SceneObject> item);
    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void Init();

    static inline Ref<TimeManager> instance;
    float preTimeScale = 1;  ///< The scale that was asked for.
    std::vector<Ref<SceneObject>> lockTimeFreezeItems;
    bool initialised = false;
    bool willDestroy = false;
};

}  // namespace kerbside
