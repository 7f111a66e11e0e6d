/*
 * Controls the run itself: its clock, random seed, launches and waiting, and the checks a script
 * makes. A condition is read into a Language::Test, which can be called repeatedly: `expect` calls
 * it once, and `until` has the session call it until it holds or the time is up. The conditions
 * added here look at the active scene, the session's log and the analytics journal on disk.
 */
#include <cstdio>

#include <fmt/core.h>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "playtest/Language.h"

namespace kerbside::playtest {
namespace {

// Seconds that `until` waits when the line has no `within`.
constexpr double defaultPatience = 30;

void Clock(Session&, Line& line) {
    const std::string text = line.Word();
    DateTime t;
    // sscanf returns how many fields it filled, so 2027-03-01T09:00, which lacks the seconds,
    // gives 5 and is refused.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second) != 6) {
        throw Failure("expected a time such as 2027-03-01T09:00:00");
    }
    Calendar::Set(std::chrono::sys_seconds(std::chrono::seconds(t.ToSeconds())));
}

void Seed(Session& session, Line& line) {
    // Kept in the launch settings for later launches, and applied below to the generator already
    // in use.
    session.launch.seed = static_cast<uint32_t>(line.TakeValue().AsInt());
    Random::Seed(session.launch.seed);
}

void Expect(Session& session, Line& line) {
    if (!Language::Get().ReadCondition(session, line)()) throw Failure("that is not so");
}

void Until(Session& session, Line& line) {
    const Language::Test test = Language::Get().ReadCondition(session, line);
    // The condition takes its own words first, so `within` can only follow it. ExpectEnd then
    // refuses leftover words before any time is spent waiting.
    const double seconds = line.Accept("within") ? line.Number() : defaultPatience;
    line.ExpectEnd();
    if (!session.RunUntil(test, seconds)) throw Failure(fmt::format("not so after {} s", seconds));
}

Language::Test InScene(Session&, Line& line) {
    return [name = line.Word()] { return Scenes::ActiveName() == name; };
}

Language::Test Logged(Session& session, Line& line) {
    // The session is captured by reference, so the test must not outlive it. Every line that
    // LogLines gives is searched, including those from before the condition was read.
    return [&session, part = line.Word()] {
        return std::ranges::any_of(
            session.LogLines(), [&](const std::string& logged) { return Contains(logged, part); });
    };
}

Language::Test Recorded(Session&, Line& line) {
    // The closing quote is part of what is searched for, so `win` does not match an event called
    // `winner`. The match needs the journal to have no space after the colon.
    return [event = "\"event\":\"" + line.Word() + "\""] {
        // Read afresh at each test. Without a readable journal the condition is false, so `until`
        // can wait for the first event.
        const auto journal = files::Read(Launch::Current().folders.state / "analytics.jsonl");
        return journal && Contains(*journal, event);
    };
}

}  // namespace

void AddSessionWords(Language& language) {
    auto& commands = language.commands;
    commands["clock"] = Clock;
    commands["seed"] = Seed;
    commands["start"] = [](Session& s, Line& line) { s.Start(line.AtEnd() ? "" : line.Word()); };
    commands["restart"] = [](Session& s, Line&) { s.Restart(); };
    commands["wait"] = [](Session& s, Line& line) { s.Wait(line.Number()); };
    commands["expect"] = Expect;
    commands["until"] = Until;
    commands["dump"] = [](Session&, Line&) { Language::Get().Dump(); };

    language.conditions["scene"] = InScene;
    language.conditions["log"] = Logged;
    language.conditions["event"] = Recorded;
    language.dumps.push_back([] {
        fmt::print("scene {}, {:.2f} s after launch, time scale {}\n", Scenes::ActiveName(),
                   Time::Real(), Time::Scale());
    });
}

}  // namespace kerbside::playtest
