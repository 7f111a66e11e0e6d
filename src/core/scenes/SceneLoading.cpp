/*
 * Lets the user pick a scene from drop-down lists and loads it, at once or in the background.
 * Whether there is a progress display decides which: asyncFlag is passed down from LoadScene and
 * Reload through ApplicationLoadLevel, which logs the request, to Load. A background load is kept
 * in loadingAsync, from which OnFrame updates the display. The static functions are thin wrappers
 * that work without an object.
 */
#include "core/scenes/SceneLoading.h"

#include "engine/base/Log.h"
#include "engine/base/Quit.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dropdown/DropDownItem.h"

namespace kerbside {
namespace {

void LogLoad(const std::string& what, bool isAsync) {
    Log::Error("{} -> isAsync{} Time {}", what, ToText(isAsync), static_cast<float>(Time::Real()));
}

}  // namespace

void SceneLoadingList::Describe(TypeInfo<SceneLoadingList>& type) {
    type.Field("sceneList", &SceneLoadingList::sceneList);
}

// Overload picks one function where a name has several, here the one that takes a string each
// time. The versions that take an index are not described.
void SceneLoading::Describe(TypeInfo<SceneLoading>& type) {
    type.Field("loadingProcessInfoRoot", &SceneLoading::loadingProcessInfoRoot)
        .Field("loadingPercentText", &SceneLoading::loadingPercentText)
        .Field("loadingSprite", &SceneLoading::loadingSprite)
        .Field("sceneListPrefa", &SceneLoading::sceneListPrefa)
        .Field("changeButton", &SceneLoading::changeButton)
        .Property("asyncFlag", &SceneLoading::asyncFlag)
        .Method("LoadScene", Overload<const std::string&>(&SceneLoading::LoadScene))
        .Method("LoadLevel", Overload<const std::string&>(&SceneLoading::LoadLevel))
        .Method("Reload", &SceneLoading::Reload)
        .Method("QuitGame", &SceneLoading::QuitGame)
        .Method("LoadLevelAsync", Overload<const std::string&>(&SceneLoading::LoadLevelAsync));
}

const std::string& SceneLoading::GetCurrentSceneName() {
    return Scenes::ActiveName();
}

void SceneLoading::LoadLevel(const std::string& name) {
    Scenes::Load(name);
}

void SceneLoading::LoadLevel(int index) {
    // The index is turned into a name first, so both versions load in the same way.
    LoadLevel(Scenes::NameAt(index));
}

std::shared_ptr<SceneLoad> SceneLoading::LoadLevelAsync(const std::string& name) {
    return Scenes::LoadAsync(name);
}

std::shared_ptr<SceneLoad> SceneLoading::LoadLevelAsync(int index) {
    return LoadLevelAsync(Scenes::NameAt(index));
}

void SceneLoading::SetActive(Ref<SceneMember> item, bool flag) {
    if (item) item->GetObject().SetActive(flag);
}

void SceneLoading::FillInfo(Ref<Text> text, const std::string& info) {
    if (text) text->text = info;
}

void SceneLoading::SetFillAmount(Ref<Image> image, float value) {
    if (image) image->fillAmount = value;
}

void SceneLoading::OnStart() {
    if (sceneListPrefa) {
        // The lists get the scene names along with the current scene; a choice then reaches
        // LoadScene through the listener. Without a scene list, the drop-downs are left alone.
        DropDownItem::Init(sceneListPrefa->sceneList, GetCurrentSceneName(), changeButton);
        DropDownItem::AddListener(
            this, [this](Ref<DropDownItem> box) { LoadScene(*box); }, changeButton);
    }
    // OnFrame never touches the bar when there is no progress display, so it is emptied here.
    SetFillAmount(loadingSprite, 0);
}

void SceneLoading::OnFrame() {
    if (!asyncFlag()) return;
    const float progress = loadingAsync ? loadingAsync->Progress() : 0;
    SetFillAmount(loadingSprite, progress);
    // A progress of 0.5 reads "50.00%"; before any load the text is empty and the display hidden.
    FillInfo(loadingPercentText, loadingAsync ? fmt::format("{:.2f}%", progress * 100) : "");
    SetActive(loadingProcessInfoRoot, loadingAsync != nullptr);
}

void SceneLoading::LoadScene(DropDownItem& evt) {
    LoadScene(evt.Value());
}

void SceneLoading::LoadScene(const std::string& sceneName) {
    if (sceneName.empty()) {
        ApplicationLoadLevel(0, asyncFlag());
    } else {
        ApplicationLoadLevel(sceneName, asyncFlag());
    }
}

void SceneLoading::ApplicationLoadLevel(const std::string& name, bool isAsync) {
    LogLoad("ApplicationLoadLevel -> name" + name, isAsync);
    Load(name, isAsync);
}

void SceneLoading::ApplicationLoadLevel(int index, bool isAsync) {
    LogLoad("ApplicationLoadLevel -> index" + ToText(index), isAsync);
    Load(Scenes::NameAt(index), isAsync);
}

void SceneLoading::Load(const std::string& name, bool isAsync) {
    // A direct load clears the former background load, so that the display does not go on
    // following it.
    loadingAsync = isAsync ? LoadLevelAsync(name) : nullptr;
    if (!isAsync) {
        LoadLevel(name);
        return;
    }
    // Activation is held back first and allowed by the delayed call, so even a scene that loads at
    // once leaves the display up for a second.
    loadingAsync->AllowActivation(false);
    // The callback holds its own share of the load, so it still releases the right one if another
    // Load has replaced loadingAsync by then.
    tween::DelayedCall(this, 1, [load = loadingAsync] { load->AllowActivation(true); });
}

void SceneLoading::Reload() {
    // Takes the same path as a choice from the list, including the log entry and the delay of a
    // background load.
    ApplicationLoadLevel(GetCurrentSceneName(), asyncFlag());
}

void SceneLoading::QuitGame() {
    Quit();
}

}  // namespace kerbside
