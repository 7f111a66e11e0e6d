#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class SceneLoad;
class Sprite;

/// Starts the run's services and plays the logos while the title scene loads behind them.
class SplashScreen : public Component {
public:
    struct SplashImage {
        Asset<Sprite> splashSprite;
        Colour initColor = colours::clear;
        Colour showColor = colours::white;
        Colour hideColor = colours::clear;
        float showDuration = 0.5f;  ///< Seconds.
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;  ///< With 0 the logo stays, as the last one always does.
        bool useScale = false;      ///< It grows a little for as long as it is seen.

        static void Describe(TypeInfo<SplashImage>& type);
    };

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;  ///< Before the title, except on the very first start.
    bool showSplashLoadingAd = false;
    std::string preloadScene;             ///< Added to this scene before the title is loaded.
    float additionPreloadSceneDelay = 1;  ///< Seconds.
    std::string firstStartUpScene;        ///< Takes the title's place on the very first start.
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    Ref<Image> splashImage;  ///< Each logo is a copy of it.
    std::vector<SplashImage> splashAnims;

    static void Describe(TypeInfo<SplashScreen>& type);

    static Ref<SceneObject> CopyObj(Ref<SceneObject> object, Ref<Transform> parent);

    bool hasStartUpBefore() const;
    void SetHasStartUpBefore(bool value);

    void ShowLogo(std::function<void()> callBack);
    /// Stops waiting for the logos.
    void ChangeScene() { hasFinishLogo = true; }
    void Load_Scene() { StartTask(LoadScene()); }
    /// Lets the next scene in, and asks for an advertisement if there is to be one.
    void CheckShowAd(bool ignoreMoreGameList);

    void OnStart() override;

private:
    Task LoadScene();
    Task Preload();
    std::string ChooseNextScene();

    std::shared_ptr<SceneLoad> async;
    bool hasFinishLogo = false;
};

}  // namespace kerbside
