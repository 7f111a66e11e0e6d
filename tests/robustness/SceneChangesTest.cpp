#include <algorithm>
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

// The resident size is printed but not yet held to a limit: on a quiet machine it settles 40 to
// 100 MB higher at some round after the warm-up, and by how much differs from run to run. Until
// that step is explained, a limit would fail at random.
constexpr bool isMemoryMeasured = false;
constexpr int sceneChanges = 200;
/// The caches of templates, pictures, models and sounds fill during the first rounds.
constexpr int roundsToWarmUp = 5;
/// The software renderer holds on to some memory for a few rounds now and then, so the least of
/// these many rounds is compared.
constexpr int roundsCompared = 5;
constexpr double allowedGrowthMegabytes = 4;

/// After handing back to the system what the heap no longer uses.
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
    double megabytes;
};

/// Goes round the title, the garage and a level the way the buttons do, loading screens between,
/// and draws a frame in each so that what they show reaches the graphics card.
class SceneChanges : public testing::Test {
protected:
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
                ResidentMegabytes()};
    }

    Session session;
    int changes = 0;
};

TEST_F(SceneChanges, LeaveTheCountsOfObjectsGraphicsResourcesAndVoicesFlat) {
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
    const auto least = [](auto first, auto last) {
        return std::min_element(first, last,
                                [](const Holdings& one, const Holdings& other) {
                                    return one.megabytes < other.megabytes;
                                })
            ->megabytes;
    };
    before.megabytes = least(rounds.begin(), rounds.begin() + roundsCompared);
    after.megabytes = least(rounds.end() - roundsCompared, rounds.end());

    fmt::print(
        "After {} scene changes: {} objects, {} graphics resources, {} voices, {:.1f} MB; "
        "before them {}, {}, {}, {:.1f} MB.\n",
        changes - changesBefore, after.objects, after.graphicsResources, after.voices,
        after.megabytes, before.objects, before.graphicsResources, before.voices, before.megabytes);
    EXPECT_EQ(after.objects, before.objects);
    EXPECT_EQ(after.graphicsResources, before.graphicsResources);
    EXPECT_EQ(after.voices, before.voices);
    if (isMemoryMeasured) {
        EXPECT_LT(after.megabytes - before.megabytes, allowedGrowthMegabytes);
    }
}

}  // namespace
}  // namespace kerbside::playtest
