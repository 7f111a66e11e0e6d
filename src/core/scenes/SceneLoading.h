#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class DropDownItem;
class Image;
class SceneLoad;
class Text;

/// The scenes that a SceneLoading offers.
class SceneLoadingList : public Component {
public:
    std::vector<std::string> sceneList;

    static void Describe(TypeInfo<SceneLoadingList>& type);
};

/// A developers' scene switcher, with drop-down lists and an optional progress display.
class SceneLoading : public Component {
public:
    Ref<Transform> loadingProcessInfoRoot;  ///< With a progress display, loads take their time.
    Ref<Text> loadingPercentText;
    Ref<Image> loadingSprite;
    Ref<SceneLoadingList> sceneListPrefa;
    std::vector<Ref<DropDownItem>> changeButton;

    static void Describe(TypeInfo<SceneLoading>& type);

    static const std::string& GetCurrentSceneName();
    static void LoadLevel(const std::string& name);
    static void LoadLevel(int index);
    static std::shared_ptr<SceneLoad> LoadLevelAsync(const std::string& name);
    static std::shared_ptr<SceneLoad> LoadLevelAsync(int index);

    // These ignore a missing target.
    static void SetActive(Ref<SceneMember> item, bool flag);
    static void FillInfo(Ref<Text> text, const std::string& info);
    static void SetFillAmount(Ref<Image> image, float value);

    bool asyncFlag() const { return static_cast<bool>(loadingProcessInfoRoot); }

    void LoadScene(DropDownItem& evt);
    /// An empty name stands for the first scene.
    void LoadScene(const std::string& sceneName);
    /// With `isAsync`, the scene comes in no sooner than after a real second.
    void ApplicationLoadLevel(const std::string& name, bool isAsync);
    void ApplicationLoadLevel(int index, bool isAsync);
    void Reload();
    void QuitGame();

    void OnStart() override;
    void OnFrame() override;

private:
    void Load(const std::string& name, bool isAsync);

    std::shared_ptr<SceneLoad> loadingAsync;
};

}  // namespace kerbside
