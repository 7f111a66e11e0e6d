/*
 * Reads and changes fields of scene objects and calls their methods, as a Selector in the script
 * names them. The commands pass what the selector finds through Require, which fails the script
 * when there is nothing, and then use the field or method that the selector's name gives. `set`,
 * `call` and `show` work on the present world, while `override` changes a template through a
 * callback for every launch.
 */
#include <fmt/core.h>

#include "engine/content/Template.h"
#include "engine/scene/World.h"
#include "playtest/Comparison.h"
#include "playtest/Language.h"
#include "playtest/Selector.h"

namespace kerbside::playtest {
namespace {

Object* Require(Ref<SceneMember> found, const Selector& selector) {
    if (!found) throw Failure("there is no " + selector.name.component.Text());
    return found.Get();
}

void Set(Session&, Line& line) {
    const Selector selector(line.Word());
    selector.name.Field({}).Set(Require(selector.FindInWorld(), selector), line.TakeValue());
}

void Call(Session&, Line& line) {
    const Selector selector(line.Word());
    const Value argument = line.AtEnd() ? Value() : line.TakeValue();
    // An empty Value stands for no argument, and the lookup is told whether there is one.
    selector.name.Method({}, !argument.IsNone())
        .Call(Require(selector.FindInWorld(), selector), argument);
}

void Override(Session& session, Line& line) {
    const Template source(line.Word());
    const Selector selector(line.Word());
    // An unknown template fails here, at the script's own line, rather than later in the callback.
    if (!source.Exists()) throw Failure("there is no template '" + source.Name() + "'");
    // The callback can run long after this line is done, so it holds copies of the template,
    // selector and value. The member is looked up again on each run.
    session.OnEveryLaunch([=, value = line.TakeValue()] {
        selector.name.Field({}).Set(Require(selector.FindBelow(*source.Root()), selector), value);
    });
}

/// Prints a field's value, for finding out what a script should expect.
void Show(Session&, Line& line) {
    const std::string text = line.Word();
    const Selector selector(text);
    const Value value = selector.name.Field({}).Get(Require(selector.FindInWorld(), selector));
    fmt::print("{} = {}\n", text, Comparison::Show(value));
}

Language::Test FieldHolds(Session&, Line& line) {
    const Selector selector(line.Word());
    // Field and comparison are settled when the condition is read; the object is searched for at
    // every test.
    return [selector, field = &selector.name.Field({}), comparison = Comparison(line)] {
        const Object* found = selector.FindInWorld().Get();
        // A missing object makes the condition false instead of throwing as Require does, so
        // `until` can wait for it to appear.
        return found && comparison.Holds(field->Get(found));
    };
}

void DumpRoots() {
    fmt::print("objects:");
    for (const Transform* root : World::Current().Roots()) {
        fmt::print(" \"{}\"{}", root->Name(), root->GetObject().IsActive() ? "" : " (inactive)");
    }
    fmt::print("\n");
}

}  // namespace

void AddObjectWords(Language& language) {
    language.commands["set"] = Set;
    language.commands["call"] = Call;
    language.commands["override"] = Override;
    language.commands["show"] = Show;
    language.conditions["field"] = FieldHolds;
    language.dumps.push_back(DumpRoots);
}

}  // namespace kerbside::playtest
