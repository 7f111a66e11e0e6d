#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

using namespace std::chrono_literals;

/// A running application with the shipped assets, an empty home folder and no scene. Time passes
/// only when the test says so, and a fault that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    using Duration = std::chrono::duration<double>;

    EngineTest();
    ~EngineTest() override;

    /// Quits, and launches again on the same data with `launch` as it is now.
    void Restart();

    void RunFrames(int count = 1);
    void Run(Duration realTime);
    /// Returns whether the condition came to hold within the limit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Adds a file to the assets or hides a shipped one, as in "templates/Cone.yaml".
    void WriteAsset(const std::string& path, const std::string& text);
    /// Instantiates a template given as text, and names the copy as the text does.
    Ref<SceneObject> Spawn(const std::string& yaml);
    void LoadScene(const std::string& name);

    /// A component on a new object.
    template <class T>
    Ref<T> Make(std::string name = "Test") {
        return CreateObject(std::move(name))->AddComponent<T>();
    }

    /// How many lines of the log so far hold this text.
    int CountLogged(std::string_view part) const;
    bool Logged(std::string_view part) const { return CountLogged(part) > 0; }
    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();

    TemporaryFolder home;
    Launch launch;
    double framesPerSecond = 60;
    std::optional<Application> application;

private:
    std::vector<std::string> lines;
    std::vector<std::string> faults;
    int spawned = 0;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

}  // namespace kerbside

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
