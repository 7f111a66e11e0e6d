#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "core/scenes/Loading.h"
#include "engine/audio/Voice.h"
#include "engine/base/PerRun.h"
#include "engine/content/Scenes.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizer keeps its own heap and holds freed memory back, so neither figure tells anything.
constexpr bool isMemoryMeasured = false;
#else
constexpr bool isMemoryMeasured = true;
#endif
constexpr int sceneChanges = 200;
/// The caches of templates, pictures, models and sounds fill during the first rounds.
constexpr int roundsToWarmUp = 5;
/// The software renderer now and then holds 3 to 6 MB more for a few rounds, so the least of these
/// many rounds is compared.
constexpr int roundsCompared = 10;
/// Between the least of the first and of the last rounds, both figures have been seen to differ by
/// -3 to +4.2 MB over 200 changes, in runs alone and four side by side. Keeping 40 kB of each
/// scene change would cross this.
constexpr double allowedGrowthMegabytes = 8;

/// What the heap has handed out and not had back, in all its arenas and mappings. The software
/// renderer's textures and targets are among it.
double HeapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// After handing back to the system what the heap no longer uses. Beside the heap in use, this
/// counts the libraries, the renderer's compiled shaders and the heap's part-used pages.
double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Holdings {
    size_t objects;
    int graphicsResources;
    int voices;
    double heapMegabytes;
    double residentMegabytes;
};

/// Goes round the title, the garage and a level the way the buttons do, loading screens between,
/// and draws a frame in each so that what they show reaches the graphics card.
class SceneChanges : public testing::Test {
protected:
    /// The software renderer writes the shaders it compiles to a cache on disk through a queue of
    /// its own, which holds some megabytes more or less by how busy the disk is.
    static void SetUpTestSuite() { setenv("MESA_SHADER_CACHE_DISABLE", "true", 1); }

    void Do(const std::string& line) { Language::Get().Execute(session, Line(line)); }

    void GoTo(const std::string& scene, const std::function<void()>& change) {
        change();
        ASSERT_TRUE(session.RunUntil([&] { return Scenes::ActiveName() == scene; }, 20)) << scene;
        session.Wait(1);
        PerRun<Display>().Capture();
    }

    void GoRound() {
        GoTo("Garage", [] { Loading::LoadScene("Garage", "Loading"); });
        GoTo("ingameDay", [] { Loading::LoadScene("ingameDay", "Loading"); });
        Do("drive 3");
        GoTo("Cover", [] { Scenes::Load("Cover"); });
    }

    Holdings Measure() {
        session.Wait(1);
        PerRun<Display>().Capture();
        return {World::Current().ObjectCount(), Display::ResourceCount(), Voice::LiveCount(),
                HeapInUseMegabytes(), ResidentMegabytes()};
    }

    Session session;
    int changes = 0;
};

TEST_F(SceneChanges, LeaveMemoryAndTheCountsOfObjectsGraphicsResourcesAndVoicesFlat) {
    Do("pref IsInterstitialOpen 0");
    Do("start Cover");
    std::string scene = Scenes::ActiveName();
    session.afterFrame = [&] {
        if (Scenes::ActiveName() != scene) ++changes;
        scene = Scenes::ActiveName();
    };
    for (int round = 0; round < roundsToWarmUp; ++round) GoRound();
    std::vector<Holdings> rounds{Measure()};
    const int changesBefore = changes;
    while (changes - changesBefore < sceneChanges) {
        GoRound();
        rounds.push_back(Measure());
    }
    Holdings before = rounds.front();
    Holdings after = rounds.back();
    const auto least = [](auto first, auto last, double Holdings::*megabytes) {
        const auto fewer = [&](const Holdings& one, const Holdings& other) {
            return one.*megabytes < other.*megabytes;
        };
        return (*std::min_element(first, last, fewer)).*megabytes;
    };
    for (const auto megabytes : {&Holdings::heapMegabytes, &Holdings::residentMegabytes}) {
        before.*megabytes = least(rounds.begin(), rounds.begin() + roundsCompared, megabytes);
        after.*megabytes = least(rounds.end() - roundsCompared, rounds.end(), megabytes);
    }

    fmt::print(
        "After {} scene changes: {} objects, {} graphics resources, {} voices, {:.1f} MB of heap "
        "in use, {:.1f} MB resident; before them {}, {}, {}, {:.1f} MB, {:.1f} MB.\n",
        changes - changesBefore, after.objects, after.graphicsResources, after.voices,
        after.heapMegabytes, after.residentMegabytes, before.objects, before.graphicsResources,
        before.voices, before.heapMegabytes, before.residentMegabytes);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.graphicsResources, before.graphicsResources);
    EXPECT_EQ(after.voices, before.voices);
    if (isMemoryMeasured) {
        EXPECT_LT(after.heapMegabytes - before.heapMegabytes, allowedGrowthMegabytes);
        EXPECT_LT(after.residentMegabytes - before.residentMegabytes, allowedGrowthMegabytes);
    }
}

}  // namespace
}  // namespace kerbside::playtest
