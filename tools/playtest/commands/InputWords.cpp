/*
 * Works the screen and the keyboard for a script, and reads back what can be seen. Pointer
 * commands put a new finger down through Press, which asks the Target where to touch, and then
 * lift it at once, slide it or leave it down. Fingers left down are kept in heldFingers under the
 * target's name: `hold` adds them, `drag` moves them and `release` takes them out.
 */
#include <map>

#include <fmt/core.h>

#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/platform/Window.h"
#include "engine/scene/Type.h"
#include "engine/ui/Control.h"
#include "playtest/Finger.h"
#include "playtest/Language.h"
#include "playtest/Target.h"

namespace kerbside::playtest {
namespace {

using Phase = PointerEvent::Phase;

/// Those that `hold` has left down, by their targets.
RunLocal<std::map<std::string, Finger>> heldFingers;

Finger Press(Session& session, const Target& target) {
    // A new finger gets an id above the mouse's and above that of every held finger, so that their
    // events are not mixed up: with mouse + 1 and mouse + 3 held, it becomes mouse + 4.
    Finger finger{PointerEvent::mouse + 1, target.Locate()};
    for (const auto& [name, held] : *heldFingers) {
        finger.pointer = std::max(finger.pointer, held.pointer + 1);
    }
    finger.Send(session, Phase::Down);
    return finger;
}

void Slide(Session& session, Finger& finger, Line& line, int frames) {
    Vec2 distance;
    distance.x = static_cast<float>(line.Number());
    distance.y = static_cast<float>(line.Number());
    finger.Slide(session, distance, frames);
}

void Tap(Session& session, Line& line) {
    Press(session, Target(line)).Send(session, Phase::Up);
}

void Hold(Session& session, Line& line) {
    const Target target(line);
    // Checked before pressing: emplace would keep the old entry, and the new finger would be down
    // with nothing left to release it by.
    if (heldFingers->contains(target.Name())) throw Failure("it is held already");
    const Finger finger = Press(session, target);
    heldFingers->emplace(target.Name(), finger);
}

void Release(Session& session, Line& line) {
    // The finger is found by name alone, without Locate. Taking the entry out also frees the name
    // for another `hold`.
    const auto held = heldFingers->extract(Target(line).Name());
    if (!held) throw Failure("it is not held");
    held.mapped().Send(session, Phase::Up);
}

// A finger that is already held is moved and stays down. Otherwise this is a whole gesture: press,
// slide over 20 frames, rest and lift.
void Drag(Session& session, Line& line) {
    const Target target(line);
    auto held = heldFingers->extract(target.Name());
    Finger finger = held ? held.mapped() : Press(session, target);
    Slide(session, finger, line, 20);
    if (held) {
        // Slide worked on a copy taken out of the map, so the copy goes back under the same name
        // for a later `drag` or `release`.
        heldFingers->emplace(target.Name(), finger);
        return;
    }
    // The pause separates the lift from the movement, unlike in Flick, where the lift follows at
    // once.
    session.Wait(0.3);
    finger.Send(session, Phase::Up);
}

// Covers its distance in 3 frames rather than 20, nearly seven times as fast as a drag, and puts
// down a new finger even if the target is held.
void Flick(Session& session, Line& line) {
    Finger finger = Press(session, Target(line));
    Slide(session, finger, line, 3);
    finger.Send(session, Phase::Up);
}

void Key(Session& session, Line& line) {
    const std::string key = line.Word();
    if (!IsKeyName(key)) throw Failure("unknown key '" + key + "'");
    // `key W` presses and lets go with a frame after each, `key W down` leaves the key down, and
    // `key W up` only lets go.
    const bool onlyDown = line.Accept("down");
    if (onlyDown || !line.Accept("up")) {
        session.Send(KeyEvent{key, true});
        // Keys with one-character names and Space also type: `key A` enters "a". Other keys send
        // no text.
        if (key.size() == 1 || key == "Space")
            session.Send(TextEvent{key.size() == 1 ? ToLower(key) : " "});
        session.Step();
    }
    if (!onlyDown) {
        session.Send(KeyEvent{key, false});
        session.Step();
    }
}

Language::Test ShowsText(Session&, Line& line) {
    // The wanted text is read once, but the screen is searched each time the condition is tested.
    return [part = line.Word()] {
        return std::ranges::any_of(VisibleTexts(),
                                   [&](const auto& text) { return Contains(text, part); });
    };
}

void DumpInterface() {
    for (const std::string& text : VisibleTexts()) {
        // Line breaks are printed as \n so that each text stays on one line.
        fmt::print("text \"{}\"\n", ReplaceAll(text, "\n", "\\n"));
    }
    const std::vector<ShownGraphic> shown = ShownGraphics();
    for (const Ref<Control>& control : FindComponents<Control>()) {
        std::string remark = Obstacle(control->GetTransform(), shown);
        // This compares with the exact wording of Obstacle's answer, so the two must change
        // together.
        if (remark == "is hidden") continue;
        if (!control->interactable) remark = "is not interactable";
        const Vec2 middle = RectOf(*control).ScreenRect().Centre();
        fmt::print("{} {} at {:.0f},{:.0f} {}\n", control->GetType().name, control->Path(),
                   middle.x, middle.y, remark);
    }
}

}  // namespace

void AddInputWords(Language& language) {
    language.commands["tap"] = Tap;
    language.commands["hold"] = Hold;
    language.commands["release"] = Release;
    language.commands["drag"] = Drag;
    language.commands["flick"] = Flick;
    language.commands["key"] = Key;
    language.conditions["text"] = ShowsText;
    language.dumps.push_back(DumpInterface);
}

}  // namespace kerbside::playtest
