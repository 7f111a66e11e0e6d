/*
 * Turns a field's live value into content that a file can hold. `WrittenField` gets the value and
 * passes it through `ToContent`, which works down through lists and maps, rounds numbers and
 * replaces references by names or paths. For a list of maps it then strips the entries that equal
 * the defaults. Those defaults go through the same conversion first, so that both sides are
 * compared in the same form.
 */
#include "engine/content/WrittenForm.h"

#include <fmt/core.h>

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/scene/MemberName.h"

namespace kerbside {
namespace {

/// Where rounding has made 89.99999 of 90, a reader wants to see 90.
Value Rounded(const Value& number) {
    const double exact = number.AsDouble();
    // Adding 0.0 turns a negative zero into a plain one, so that -0.00000001 is written as 0 and
    // not -0.
    const double rounded = std::round(exact * 1e4) / 1e4 + 0.0;
    // Four decimals would cost a small number most of its digits: 0.00123456 would become 0.0012,
    // so it is kept as it is. Below 0.00001 it counts as noise and becomes 0.
    return std::abs(exact) >= 0.01 || std::abs(exact) < 1e-5 ? Value(rounded) : number;
}

Value TemplateReference(const SceneMember& target) {
    const std::string& name = target.GetObject().TemplateName();
    // Only the root of a template can be named from outside its tree; a child or an object without
    // a template name has no written form.
    if (target.GetTransform().Parent() || name.empty()) {
        throw ContentError({}, "cannot write a reference to " + target.Path());
    }
    Value reference = Value::Map();
    reference.Set("template", name);
    return reference;
}

/// Always relative, so that it reads the same in a template and in a copy of it.
Value PathTo(const SceneMember& target, const SceneObject& from) {
    Transform& end = target.GetTransform();
    if (&end.Root() != &from.GetTransform().Root()) return TemplateReference(target);

    std::vector<std::string> steps;
    Ref<Transform> fork = from.GetTransform();
    // Climbs from `from` to the nearest ancestor that also holds the target. From a/b to a/c that
    // is one step up, which gives "../c".
    for (; !end.IsWithin(*fork); fork = fork->Parent()) steps.emplace_back("..");
    const auto climbs = std::ssize(steps);
    for (Ref<Transform> step = end; step != fork; step = step->Parent()) {
        // Walking up from the target meets the steps last to first, so each goes in just behind
        // the climbs, ahead of those found before it.
        steps.insert(steps.begin() + climbs, StepTo(*step));
    }
    const std::string path = steps.empty() ? "." : Join(steps, "/");
    // An object and its transform share the bare path; another component adds its name after a
    // colon.
    const bool namesObject = &target == &target.GetObject() || &target == &end;
    return namesObject ? path : path + ":" + ComponentName::Of(target).Text();
}

Value ToContent(Value value, const SceneObject& from) {
    switch (value.GetKind()) {
        case Value::Kind::Number: return Rounded(value);
        case Value::Kind::Resource: return value.AsResource()->Name();
        case Value::Kind::Object: {
            const Ref<SceneMember> target = value.AsObject().As<SceneMember>();
            return target ? PathTo(*target, from) : Value();
        }
        case Value::Kind::List:
            for (Value& item : value.Items()) item = ToContent(item, from);
            return value;
        case Value::Kind::Map:
            for (Value::Entry& entry : value.Entries()) entry.value = ToContent(entry.value, from);
            return value;
        default: return value;
    }
}

/// What an empty map in the field's list is read as; none when its items cannot be left empty.
Value DefaultItem(const FieldInfo& field) try {
    return field.Prepare(Value::List({Value::Map()}), {}).Items().at(0);
} catch (const ContentError&) {
    return {};
}

}  // namespace

Value WrittenField(Object& instance, const FieldInfo& field, const SceneObject& from) {
    Value value = ToContent(field.Get(&instance), from);
    // The first item stands for the whole list: unless it is a map, the list is returned with
    // nothing stripped.
    if (!value.IsList() || value.Items().empty() || !value.Items().front().IsMap()) return value;

    const Value defaults = ToContent(DefaultItem(field), from);
    if (!defaults.IsMap()) return value;
    for (Value& item : value.Items()) {
        for (const Value::Entry& entry : defaults.Entries()) std::erase(item.Entries(), entry);
    }
    return value;
}

std::string StepTo(const Transform& child) {
    const auto& siblings = child.Parent()->ChildList();
    // Counts the earlier siblings of the same name. Among Cone, Tree, Cone the last finds one
    // before it and becomes "Cone#2", while the first stays "Cone". The child must have a parent.
    const auto before =
        std::count_if(siblings.begin(), siblings.begin() + child.SiblingIndex(),
                      [&](const Transform* other) { return other->Name() == child.Name(); });
    return before == 0 ? child.Name() : fmt::format("{}#{}", child.Name(), before + 1);
}

}  // namespace kerbside
