/*
 * Reads actions from content, writes them back and runs them in order. Reading looks up the member
 * and converts any written value once, so that running only has to find the target and hand the
 * value over. The target is either resolved while reading or, with `find`, looked up by name at
 * each run.
 */
#include "engine/scene/ActionList.h"

#include <fmt/core.h>

#include "engine/scene/MemberName.h"
#include "engine/scene/World.h"

namespace kerbside {

void ActionList::ReadFrom(const Value& value, const Scope& scope) {
    actions.clear();
    // A single action may be written without a list around it.
    if (value.IsMap()) {
        actions.push_back(ReadAction(value, scope));
    } else {
        for (const Value& written : value.Items()) actions.push_back(ReadAction(written, scope));
    }
}

ActionList::Action ActionList::ReadAction(const Value& written, const Scope& scope) {
    written.AllowKeys({"object", "find", "call", "set", "value"});
    const bool isAssignment = written.Find("set") != nullptr;
    // When both keys are written, `set` is the one that counts.
    const Value& name = written[isAssignment ? "set" : "call"];
    const MemberName member = MemberName::Parse(name.AsText(), name);
    const Value* value = written.Find("value");

    Action action{
        .find = written.Get("find").AsText(), .name = name.AsText(), .hasValue = value != nullptr};
    if (isAssignment) {
        action.field = &member.Field(name);
        if (value) action.value = action.field->Prepare(*value, scope);
    } else {
        action.method = &member.Method(name, action.hasValue);
        if (value) action.value = action.method->Prepare(*value, scope);
    }
    if (action.find.empty()) {
        const Ref<Object> object =
            scope.Resolve(written.Get("object", "."), &IsA<SceneObject>, typeid(SceneObject));
        // The target is the component that the member belongs to, not the scene object itself. If
        // nothing was resolved it stays null, and the action does nothing when run.
        if (object) action.target = member.component.RequireOn(*object.As<SceneObject>(), name);
    }
    return action;
}

Value ActionList::ToValue() const {
    Value list = Value::List();
    for (const Action& action : actions) {
        Value written = Value::Map();
        if (!action.find.empty()) {
            written.Set("find", action.find);
        } else if (const Ref<SceneMember> target = action.target.As<SceneMember>()) {
            written.Set("object", Ref<Object>(target->GetObject()));
        } else {
            // With neither a name to find nor a living target there is nothing to write, so the
            // action is left out.
            continue;
        }
        written.Set(action.field ? "set" : "call", action.name);
        if (action.hasValue) written.Set("value", action.value);
        list.Add(std::move(written));
    }
    return list;
}

void ActionList::Run(const Value& argument) const {
    // An action may replace this list or destroy its component.
    for (const std::vector<Action> current = actions; const Action& action : current) {
        World::Protect(action.target.As<SceneMember>(), [&] { RunAction(action, argument); });
    }
}

void ActionList::RunAction(const Action& action, const Value& argument) {
    Object* target = action.target.Get();
    if (!action.find.empty()) {
        const Ref<SceneObject> object = FindObject(action.find);
        if (!object) {
            throw ContentError({},
                               fmt::format("there is no '{}' for {}", action.find, action.name));
        }
        // The lookup gives a scene object, while the member has to be applied to a component on
        // it, so the name is parsed again to learn which.
        target = &MemberName::Parse(action.name, {}).component.RequireOn(*object, {});
    }
    if (!target) return;

    // A value written in content wins over the argument passed to Run, which fills in only where
    // none was written.
    const Value& value = action.hasValue ? action.value : argument;
    if (action.field) {
        action.field->Set(target, value);
    } else {
        action.method->Call(target, value);
    }
}

}  // namespace kerbside
