/*
 * Runs a real application inside a test, on simulated time and in a temporary home folder. The
 * constructor fills `launch` and starts the application through Restart(); the log listener added
 * there collects the lines and faults that the other methods count or take.
 */
#include "support/EngineTest.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/content/Scenes.h"
#include "engine/content/Template.h"

namespace kerbside {

EngineTest::EngineTest() {
    // The test's own folder comes first, so that a file from WriteAsset() hides a shipped one.
    launch.assetFolders = {home.Path() / "assets", Launch::ShippedAssets()};
    launch.folders = UserFolders::UnderHome(home.Path(), "kerbside");
    launch.calendarStart = std::chrono::sys_days(2027y / 3 / 1) + 9h;
    Restart();
}

EngineTest::~EngineTest() {
    // Quits before the check, so that faults logged on the way out count too.
    application.reset();
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::Restart() {
    application.reset();
    application.emplace(launch);
    // Lines and faults are kept across a restart, so counts cover the earlier runs as well.
    Log::AddListener([this](Log::Level level, const std::string& line) {
        lines.push_back(line);
        if (level == Log::Level::Fault) faults.push_back(line);
    });
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) application->Step(1 / framesPerSecond);
}

void EngineTest::Run(Duration realTime) {
    // Rounded, because 0.3 s * 60 may fall just short of 18 and would be cut to 17.
    RunFrames(static_cast<int>(std::lround(realTime.count() * framesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, Duration limit) {
    // Checked before each frame and once after the last: 30 s at 60 frames are 1800 frames and up
    // to 1801 checks.
    for (int frame = 0; frame < limit.count() * framesPerSecond; ++frame) {
        if (condition()) return true;
        RunFrames();
    }
    return condition();
}

void EngineTest::WriteAsset(const std::string& path, const std::string& text) {
    ASSERT_TRUE(files::Write(launch.assetFolders.front() / path, text));
}

Ref<SceneObject> EngineTest::Spawn(const std::string& yaml) {
    // A new number for each call keeps one text from overwriting another's file.
    const Template source(fmt::format("Spawned{}", ++spawned));
    WriteAsset("templates/" + source.Name() + ".yaml", yaml);
    const Ref<SceneObject> copy = Instantiate(source);
    if (copy) copy->SetName(ReplaceAll(copy->Name(), "(Clone)", ""));
    return copy;
}

void EngineTest::LoadScene(const std::string& name) {
    Scenes::Load(name);
    RunFrames();
}

int EngineTest::CountLogged(std::string_view part) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return Contains(line, part); }));
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(faults, {});
}

}  // namespace kerbside

// GoogleTest finds these by argument-dependent lookup, which is why they belong to glm's
// namespace.
void glm::PrintTo(const vec2& v, std::ostream* out) {
    *out << fmt::format("({}, {})", v.x, v.y);
}

void glm::PrintTo(const vec3& v, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
