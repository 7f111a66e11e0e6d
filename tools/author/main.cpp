/*
 * Runs one authoring operation inside an application whose user folders lie in a temporary folder.
 * The exit status is 0 on success, 1 when an exception ends the run and 2 for wrong usage.
 */
#include <random>

#include <fmt/core.h>

#include "author/Operation.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/base/Yaml.h"
#include "game/Game.h"

using namespace kerbside;

int main(int argc, char** argv) try {
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: author TEMPLATE [Object:]Component.Method[,...] [ARGUMENT]\n");
        return 2;
    }
    RegisterGame();
    const TemporaryFolder home;
    // `home` is declared first, so it is destroyed after the application that uses its path.
    const Application application({.mode = Launch::Mode::Author,
                                   .assetFolders = {Launch::ShippedAssets()},
                                   .folders = UserFolders::UnderHome(home.Path(), gameName),
                                   .seed = std::random_device()()});
    const int printer = Log::AddListener([](Log::Level level, const std::string& line) {
        if (level != Log::Level::Fault) fmt::print("{}\n", line);
    });
    // Without a third argument the operation gets a default Value.
    author::Perform(argv[1], argv[2], argc == 4 ? yaml::Parse(argv[3], "the argument") : Value());
    Log::RemoveListener(printer);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "author: {}\n", error.what());
    return 1;
}
