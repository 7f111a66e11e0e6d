/*
 * Provides a component that records its life cycle and method calls, and a fixture that registers
 * it and reads the record. Hooks go through Note(), which adds an entry to the shared diary and
 * then runs the reaction stored under that same text. Diary and reactions are static and outlive a
 * test, so ProbeTest clears them.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Event.h"
#include "engine/scene/TypeRegistry.h"
#include "support/EngineTest.h"

namespace kerbside {

/// Writes what happens to it into a diary, as "Name.Hook", and can be told to react.
class Probe : public Component {
public:
    enum class Mood { Calm, Cross };

    int number = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Ref<Probe> other;
    Template source;
    Event<> onPoke;

    static inline std::vector<std::string> diary;
    /// By diary entry.
    static inline std::map<std::string, std::function<void(Probe&)>> reactions;

    static void Describe(TypeInfo<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("text", &Probe::text)
            .Field("mood", &Probe::mood)
            .Field("other", &Probe::other)
            .Field("source", &Probe::source)
            .Field("onPoke", &Probe::onPoke)
            .Method("Poke", &Probe::Poke)
            .Method("Add", &Probe::Add, 1)
            .Method("Befriend", &Probe::Befriend)
            .Method("Tick", &Probe::Tick)
            .Method("Plant", &Probe::Plant);
    }

    void Poke() {
        // Noted first, so a reaction to "Name.Poke" runs before the event's listeners.
        Note("Poke");
        onPoke.Raise();
    }
    void Add(int amount) { number += amount; }
    void Befriend(Ref<Probe> newOther) { other = newOther; }
    Task Tick(float interval) {
        // Waits before it counts: from 0, `number` is 1 after the first interval. The loop has no
        // end of its own.
        for (;; ++number) co_await Seconds(interval);
    }
    void Plant() {
        other = Instantiate(source, {.parent = GetTransform(), .position = Vec3{1, 2, 3}})
                    ->GetComponent<Probe>();
        // Set after the copy is made, so hooks that run during Instantiate still see the
        // template's number.
        other->number = 7;
    }

    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFrame() override { Note("Frame"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

private:
    void Note(const std::string& hook) {
        // The entry is in the diary before its reaction runs, so whatever the reaction causes is
        // listed after it.
        const auto reaction = reactions.find(diary.emplace_back(Name() + "." + hook));
        if (reaction != reactions.end()) reaction->second(*this);
    }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        TypeRegistry::Global().Add<Probe>();
        Probe::diary.clear();
    }
    // Runs before the base destructor quits the application, so the last hooks no longer meet
    // reactions that may refer to the finished test's locals.
    ~ProbeTest() override { Probe::reactions.clear(); }

    static std::vector<std::string> TakeDiary() { return std::exchange(Probe::diary, {}); }
    static Ref<Probe> ProbeAt(std::string_view path) {
        return FindObject(path)->GetComponent<Probe>();
    }
};

}  // namespace kerbside
