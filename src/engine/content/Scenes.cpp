#include "engine/content/Scenes.h"

#include <malloc.h>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Resources.h"
#include "engine/scene/Project.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

RunLocal<std::string> activeName;
RunLocal<std::vector<std::shared_ptr<SceneLoad>>> loads;

}  // namespace

const std::string& Scenes::ActiveName() {
    return *activeName;
}

std::string Scenes::NameAt(int index) {
    const auto& scenes = Project::Current().scenes;
    return static_cast<size_t>(index) < scenes.size() ? scenes[static_cast<size_t>(index)] : "";
}

bool Scenes::Exists(const std::string& name) {
    return Resources::Locate("scenes/" + name + ".yaml").has_value();
}

void Scenes::Load(const std::string& name, Mode mode) {
    LoadAsync(name, mode)->immediate = true;
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name, Mode mode) {
    return loads->emplace_back(std::make_shared<SceneLoad>(name, mode));
}

bool Scenes::Advance() {
    bool isChanged = false;
    // The hooks of an arriving scene may ask for more loads, which wait for the next frame.
    for (size_t i = 0, count = loads->size(); i < count; ++i) {
        SceneLoad& load = *(*loads)[i];
        try {
            bool isReady = load.Prepare();
            while (load.immediate && !isReady) isReady = load.Prepare();
            if (!isReady || !load.MayActivate()) continue;
            Activate(load);
            isChanged = isChanged || load.mode == Mode::Single;
        } catch (const ContentError& error) {
            Log::Fault("{}", error.what());
        }
        load.progress = 1;
        load.done = true;
    }
    std::erase_if(*loads, [](const std::shared_ptr<SceneLoad>& load) {
        const bool isAbandoned = !load->allowed && load.use_count() == 1;
        if (isAbandoned) load->Discard();
        return load->done || isAbandoned;
    });
    return isChanged;
}

void Scenes::Activate(SceneLoad& load) {
    World& world = World::Current();
    if (load.mode == Mode::Single) {
        world.ClearScene();
        *activeName = load.name;
    }
    world.Admit(std::exchange(load.roots, {}));
    world.Broadcast([&](Component& component) { component.OnSceneLoaded(load.name); });

    // The heap keeps what is freed, or the software rasteriser would hand its working memory back
    // and fetch it again every frame. What the scene that has gone held is handed back here, which
    // takes a millisecond or two.
    if (load.mode == Mode::Single) malloc_trim(0);
}

}  // namespace kerbside
