#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class SceneLoad;

/// The bar of a loading scene. It follows a real load, which begins after a second, or it only
/// fills for `keepTime` and then fades to the target.
class LoadingScreen : public Component {
public:
    bool isAsync = true;  ///< Follows a real load.
    float keepTime = 0;   ///< Seconds left on a screen that does not.
    Ref<Image> loading;   ///< Its fill shows `value`.

    float value = 0;  ///< From 0 to 1.

    static void Describe(TypeInfo<LoadingScreen>& type);

    bool HasStart() const { return isStart; }
    void StartLoadScene();

    void OnStart() override;
    void OnFrame() override;

protected:
    /// The name of the scene to load, which all screens of a class share.
    virtual std::string& Target() const = 0;
    /// Whether the target waits, once loaded, until FollowLoad lets it in.
    virtual bool HoldsActivation() const { return false; }
    /// Called every frame of the load, to set `value`.
    virtual void FollowLoad();

    std::shared_ptr<SceneLoad> async;
    int progress = 0;  ///< Per cent, as last measured.

private:
    void SetTarget(const std::string& scene) { Target() = scene; }
    Task loadScene();
    void CountDown();

    float totleTime = 0;
    bool isStart = false;
};

}  // namespace kerbside
