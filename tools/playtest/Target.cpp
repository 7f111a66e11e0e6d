/*
 * Finds the point on the screen that a script's target stands for. Locate lists the graphics now
 * shown, has Candidates match the name or text against them, and takes the first match that
 * Obstacle finds free. The order of that list matters: candidates are collected from its end, and
 * Obstacle treats entries ahead of an object's own as lying behind it.
 */
#include "playtest/Target.h"

#include "engine/base/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace kerbside::playtest {
namespace {

std::string VisibleText(const ShownGraphic& shown) {
    const Ref<Text> text = shown.graphic.As<Text>();
    return text && text->CanBeSeen(shown.appearance) ? text->ShownText() : "";
}

std::optional<Vec2> ParsePoint(const std::string& word) {
    const std::vector<std::string> parts = Split(word, ',');
    const auto x = ParseFloat(parts.front());
    const auto y = ParseFloat(parts.back());
    // A single number would be both front and back, so the count is checked: "120,45" is a point,
    // "120" is not.
    return parts.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

}  // namespace

std::vector<ShownGraphic> ShownGraphics() {
    std::vector<ShownGraphic> shown;
    Canvas::VisitGraphics([&](Graphic& graphic, const Appearance& appearance) {
        // A tint too faint to reach one step of a byte counts as invisible.
        if (graphic.IsOnScreen(appearance) && ToByte(appearance.tint.a) > 0) {
            shown.push_back({graphic, appearance});
        }
    });
    return shown;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const ShownGraphic& shown : ShownGraphics()) texts.push_back(VisibleText(shown));
    std::erase(texts, "");
    return texts;
}

// Returns an empty string when the object can be pressed at its middle, otherwise words that
// follow its path in a Failure.
std::string Obstacle(const Transform& object, const std::vector<ShownGraphic>& shown) {
    const Vec2 middle = RectOf(object).ScreenRect().Centre();
    const auto own = std::ranges::find_if(shown, [&](const ShownGraphic& entry) {
        return entry.graphic->GetTransform().IsWithin(object);
    });
    if (own == shown.end() || !own->appearance.VisibleArea().Contains(middle)) return "is hidden";

    const Ref<Graphic> hit = PointerRouter::HitTest(middle).graphic;
    const auto isHit = [&](const ShownGraphic& entry) { return entry.graphic == hit; };
    // No hit, or a hit on something behind the object, means that nothing in front takes the
    // pointer.
    if (!hit || std::any_of(shown.begin(), own, isHit)) return {};
    // The parts of one control do not cover each other.
    const Ref<Control> control = object.GetComponentInParents<Control>();
    const bool isPart = control && hit->GetComponentInParents<Control>() == control;
    return isPart || hit->GetTransform().IsWithin(object) ? "" : "is covered by " + hit->Path();
}

// Word takes the quotes off the line, so the quote test must come first. Members are initialised
// in the order of their declaration, so isText has to be declared before name.
Target::Target(Line& line) : isText(line.NextIsQuoted()), name(line.Word()) {}

Vec2 Target::Locate() const {
    if (const auto point = ParsePoint(name); point && !isText) return *point;

    const std::vector<ShownGraphic> shown = ShownGraphics();
    const std::vector<Ref<Transform>> candidates = Candidates(shown);
    if (candidates.empty()) throw Failure("'" + name + "' is not on the screen");
    for (const Ref<Transform>& candidate : candidates) {
        if (Obstacle(*candidate, shown).empty()) return RectOf(*candidate).ScreenRect().Centre();
    }
    // With every candidate blocked, the reason given is that of the first.
    throw Failure(candidates.front()->Path() + " " + Obstacle(*candidates.front(), shown));
}

std::vector<Ref<Transform>> Target::Candidates(const std::vector<ShownGraphic>& shown) const {
    std::vector<Ref<Transform>> whole;
    std::vector<Ref<Transform>> partial;
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
        Ref<Transform> node = entry->graphic->GetTransform();
        if (isText) {
            const std::string text = VisibleText(*entry);
            // Texts that merely contain the name count only when none equals it.
            if (Contains(text, name)) (text == name ? whole : partial).push_back(node);
            continue;
        }
        // Climbs from each graphic, so a parent without a graphic of its own can be named. A node
        // may be listed once for each graphic below it.
        for (; node.As<RectTransform>(); node = node->Parent()) {
            // The added slashes match whole path parts: "Button" fits "Menu/Button" but not
            // "Menu/BigButton".
            if (("/" + node->Path()).ends_with("/" + name)) whole.push_back(node);
        }
    }
    return whole.empty() ? partial : whole;
}

}  // namespace kerbside::playtest
