/*
 * Hides a chosen set of objects for the rest of a frame and then puts each back as it was.
 * `GetScreenShot` starts a task that records the states, hides the objects and waits for the frame
 * to end, with `hiding` keeping a second task from overlapping it. One component survives scene
 * changes as `instance`, and later ones remove themselves on start. The static helpers supply a
 * name and a remembered folder for whoever saves the picture.
 */
#include "screenshots/capture/Screenshot.h"

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"
#include "screenshots/capture/MobileScreenshotManager.h"

namespace kerbside {
namespace {

constexpr std::string_view locationKey = "Location";

}  // namespace

void Screenshot::Describe(TypeInfo<Screenshot>& type) {
    // Both "Init" and "Reset" lead to `Init`, which just names the object after its type.
    type.Field("disableGameObject", &Screenshot::disableGameObject)
        .Property("fileName", [](const Screenshot&) { return GetFileName(); })
        .Method("Init", &Screenshot::Init)
        .Method("Reset", &Screenshot::Init)
        .Method("GetScreenShot", &Screenshot::GetScreenShot)
        .Method("SaveFileLocationHistroy", &Screenshot::SaveFileLocationHistroy);
}

void Screenshot::OnStart() {
    Log::Info("{} Start :{:.3f}", Name(), Time::Real());
    if (!instance) {
        Init();
        instance = this;
        KeepAcrossScenes(this);
    } else if (&instance->GetObject() == &GetObject()) {
        // A duplicate on the kept object removes only itself, since destroying the object would
        // take `instance` with it.
        Destroy(this);
    } else {
        Destroy(GetObject());
    }
}

void Screenshot::Init() {
    Log::Info("{} -> Init :{}", Name(), GetType().name);
    GetObject().SetName(GetType().name);
}

void Screenshot::GetScreenShot() {
    // A second one in the same frame would take the objects for inactive, and leave them so.
    if (!hiding.IsRunning()) hiding = StartTask(StartGetScreenShot());
}

Task Screenshot::StartGetScreenShot() {
    // A copy, because the public list may change during the wait while the states are matched to
    // it by index.
    const std::vector<Ref<SceneObject>> objects = disableGameObject;
    std::vector<bool> disableGameObjectPreState;
    disableGameObjectPreState.reserve(objects.size());
    for (const Ref<SceneObject>& object : objects) {
        // States are all read before anything is hidden. If an object is listed twice, its second
        // entry would otherwise be read as inactive and leave it hidden at the end. A missing
        // object still gets an entry, which keeps the indices in line.
        disableGameObjectPreState.push_back(object && object->IsActive());
    }
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(false);
    }

    co_await EndOfFrame();
    for (size_t i = 0; i < objects.size(); ++i) {
        // The reference is tested again because the wait lies between hiding and restoring.
        if (objects[i]) objects[i]->SetActive(disableGameObjectPreState[i]);
    }
}

std::string Screenshot::GetFileName() {
    const DateTime now = Calendar::Local();
    // The numbers are not padded, so these names do not sort by time: "2026-9" comes after
    // "2026-12".
    return fmt::format("{}{}-{}-{}-{}-{}-{}", GetSceneName(), now.year, now.month, now.day,
                       now.hour, now.minute, now.second);
}

std::string Screenshot::GetSceneName() {
    return Scenes::ActiveName();
}

std::string Screenshot::FolderSeparatedStr() {
    return MobileScreenshotManager::FolderSeparatedStr(files::ProgramPath().parent_path());
}

std::string Screenshot::GetPreFileLocation() {
    // Until a location has been saved, the program's own folder is the answer.
    return Preferences::GetString(locationKey, files::ProgramPath().parent_path().string());
}

void Screenshot::SaveFileLocationHistroy(const std::string& targetLocation) {
    Preferences::SetString(locationKey, targetLocation);
}

}  // namespace kerbside
