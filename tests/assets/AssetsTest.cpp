/*
 * Loads the shipped templates and scenes, so that a broken one fails here and not in the game.
 */
#include "engine/base/Files.h"
#include "engine/base/Yaml.h"
#include "engine/content/ObjectLoader.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"
#include "engine/scene/Project.h"
#include "support/GameTest.h"

namespace kerbside {
namespace {

using Assets = GameTest;

// Reading them also reads every picture, model, material and sound that they name.
TEST_F(Assets, EveryTemplateAndSceneLoads) {
    const auto templates = Launch::ShippedAssets() / "templates";
    for (const auto& file : files::ListTree(templates, ".yaml")) {
        // A template goes by its path below the templates folder, not by its full path.
        EXPECT_TRUE(Template(files::NameBelow(templates, file)).Root());
    }
    for (const auto& file : files::ListTree(Launch::ShippedAssets() / "scenes", ".yaml")) {
        EXPECT_NO_THROW(ObjectLoader::LoadScene(yaml::Load(file)));
    }
    // Checks the other direction: a scene that the project lists but that has no file would escape
    // the loop above.
    for (const std::string& scene : Project::Current().scenes) {
        EXPECT_TRUE(Scenes::Exists(scene)) << scene;
    }
}

}  // namespace
}  // namespace kerbside
