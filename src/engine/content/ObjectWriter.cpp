#include "engine/content/ObjectWriter.h"

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"
#include "engine/scene/Copier.h"
#include "engine/scene/MemberName.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeInfo.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

Component* SameOn(SceneObject& object, const Component& like) {
    for (const auto& component : object.Components()) {
        if (&component->GetType() == &like.GetType() && component->Label() == like.Label()) {
            return component.get();
        }
    }
    return nullptr;
}

/// Where rounding has made 89.99999 of 90, a reader wants to see 90.
Value Rounded(const Value& number) {
    const double exact = number.AsDouble();
    const double rounded = std::round(exact * 1e4) / 1e4 + 0.0;
    return std::abs(exact) >= 0.01 || std::abs(exact) < 1e-5 ? Value(rounded) : number;
}

/// A path leads only to the first of several children of one name.
int CountNamesakesBefore(const Transform& child) {
    const auto& siblings = child.Parent()->ChildList();
    return static_cast<int>(std::count_if(siblings.begin(), siblings.begin() + child.SiblingIndex(),
                                          [&](const Transform* t) { return t->Name() == child.Name(); }));
}

}  // namespace

Value ObjectWriter::Write(SceneObject& root, const std::string& baseTemplate) {
    return ObjectWriter(root).WriteObject(root, baseTemplate);
}

ObjectWriter::~ObjectWriter() {
    for (const Ref<SceneObject>& object : scratch) DestroyNow(object);
}

Value ObjectWriter::WriteObject(SceneObject& object, const std::string& source) {
    const Type& transformType = object.GetTransform().GetType();
    SceneObject& pristine = source.empty() ? World::Current().CreateDormant("", transformType)
                                           : Copier(*Template(source).Root()).Copy();
    scratch.emplace_back(pristine);
    Pair(object, pristine);

    Value node = Value::Map();
    if (object.Name() != pristine.Name()) node.Set("name", object.Name());
    if (!source.empty()) node.Set("template", source);
    Value overrides = Value::Map();
    WriteChanges(object, pristine, "", node, overrides);
    if (!overrides.Entries().empty()) node.Set("overrides", overrides);
    return node;
}

void ObjectWriter::Pair(SceneObject& object, SceneObject& pristine) {
    current[&pristine] = &object;
    for (const auto& component : pristine.Components()) {
        current[component.get()] = SameOn(object, *component);
    }
    for (const Transform* before : pristine.GetTransform().ChildList()) {
        for (const Transform* now : object.GetTransform().ChildList()) {
            if (now->Name() == before->Name() &&
                CountNamesakesBefore(*now) == CountNamesakesBefore(*before)) {
                Pair(now->GetObject(), before->GetObject());
            }
        }
    }
}

void ObjectWriter::WriteChanges(SceneObject& object, SceneObject& pristine, const std::string& path,
                                Value& node, Value& overrides) {
    if (object.Tag() != pristine.Tag()) node.Set("tag", object.Tag());
    if (object.Layer() != pristine.Layer()) node.Set("layer", Project::Current().WriteLayer(object.Layer()));
    if (object.IsActive() != pristine.IsActive()) node.Set("active", object.IsActive());
    WriteComponents(object, pristine, node);

    std::vector<Transform*> added = object.GetTransform().ChildList();
    for (const Transform* child : pristine.GetTransform().ChildList()) {
        const std::string childPath = path + child->Name();
        Value changes = Value::Map();
        if (auto* kept = static_cast<SceneObject*>(current[&child->GetObject()])) {
            std::erase(added, &kept->GetTransform());
            WriteChanges(*kept, child->GetObject(), childPath + "/", changes, overrides);
        } else {
            changes.Set("remove", true);
        }
        if (changes.Entries().empty()) continue;
        if (CountNamesakesBefore(*child) > 0) {
            throw ContentError({}, "cannot write a change to a second '" + childPath + "'");
        }
        overrides.Set(childPath, changes);
    }

    Value children = Value::List();
    for (const Transform* child : added) {
        children.Add(WriteObject(child->GetObject(), child->GetObject().TemplateName()));
    }
    if (!added.empty()) node.Set("children", children);
}

void ObjectWriter::WriteComponents(SceneObject& object, SceneObject& pristine, Value& node) {
    // A blank has been given the right kind of transform, which the file must still ask for.
    const bool isBlank = pristine.Name().empty();
    Value components = Value::Map();
    for (const auto& component : object.Components()) {
        Component* before = SameOn(pristine, *component);
        const bool isNew = !before || isBlank;
        if (!before) before = &pristine.AddComponentOfType(component->GetType(), component->Label());

        const Value fields = ChangedFields(*component, *before);
        if (&component->GetType() == &TypeOf<Transform>()) {
            for (const auto& [name, value] : fields.Entries()) node.Set(name, value);
        } else if (isNew || !fields.Entries().empty()) {
            components.Set(ComponentName::Of(*component).Text(), fields);
        }
    }
    if (!components.Entries().empty()) node.Set("components", components);
}

Value ObjectWriter::ChangedFields(Component& component, Component& pristine) {
    const SceneObject& from = component.GetObject();
    Value changed = Value::Map();
    for (const auto& field : component.GetType().fields) {
        if (!field->isWritable) continue;
        const Value now = ToContent(field->Get(static_cast<Object*>(&component)), from);
        if (now != ToContent(field->Get(static_cast<Object*>(&pristine)), from)) {
            changed.Set(field->name, now);
        }
    }
    return changed;
}

Value ObjectWriter::ToContent(Value value, const SceneObject& from) const {
    switch (value.GetKind()) {
        case Value::Kind::Number: return Rounded(value);
        case Value::Kind::Resource: return value.AsResource()->Name();
        case Value::Kind::Object: {
            Object* target = value.AsObject().Get();
            if (const auto found = current.find(target); found != current.end()) target = found->second;
            return target ? PathTo(static_cast<SceneMember&>(*target), from) : Value("gone");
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

Value ObjectWriter::PathTo(SceneMember& target, const SceneObject& from) const {
    Transform& transform = target.GetTransform();
    if (!transform.IsWithin(root.GetTransform())) {
        if (transform.Parent() || target.GetObject().TemplateName().empty()) {
            throw ContentError({}, "cannot write a reference to " + target.Path());
        }
        Value reference = Value::Map();
        reference.Set("template", target.GetObject().TemplateName());
        return reference;
    }

    const bool isBelow = transform.IsWithin(from.GetTransform());
    const Transform& start = isBelow ? from.GetTransform() : root.GetTransform();
    std::vector<std::string> names;
    for (Ref<Transform> step = transform; step != start; step = step->Parent()) {
        if (CountNamesakesBefore(*step) > 0) {
            throw ContentError({}, "cannot write a reference to a second " + step->Path());
        }
        names.insert(names.begin(), step->Name());
    }
    std::string path = !isBelow ? "/" + Join(names, "/") : names.empty() ? "." : Join(names, "/");
    if (&target != &target.GetObject()) path += ":" + ComponentName::Of(target).Text();
    return path;
}

}  // namespace kerbside
