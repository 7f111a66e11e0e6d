/*
 * Registers the game before the application is built, then runs it in play mode; a standard
 * exception from any of these steps is printed and gives exit code 1.
 */
#include <random>

#include <fmt/core.h>

#include "engine/app/Application.h"
#include "game/Game.h"

using namespace kerbside;

int main() try {
    RegisterGame();
    Application application({.mode = Launch::Mode::Play,
                             .assetFolders = {Launch::ShippedAssets()},
                             .folders = UserFolders::FromEnvironment(gameName),
                             .seed = std::random_device()()});
    application.Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "Kerbside cannot run: {}\n", error.what());
    return 1;
}
