/*
 * Builds scenes and templates from parsed documents in two passes. Build makes an object for an
 * entry and passes its keys to ApplyKey in written order, which creates children and components
 * and changes nested templates at once, but only queues field values. Finish then sets the queued
 * fields and hands over the roots. Until then the destructor owns them, so an exception on the way
 * destroys what was built. The queue points into the document, which must stay in place until
 * Finish is done.
 */
#include "engine/content/ObjectLoader.h"

#include <fmt/core.h>

#include "engine/base/PerRun.h"
#include "engine/base/Yaml.h"
#include "engine/scene/Copier.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

// The type must be known before the object exists, as FindOrAdd looks transforms up and does not
// add them. A candidate wins only if it derives from the best so far, so a base type that is named
// later does not replace a derived one.
const Type& TransformTypeOf(const Value& node) {
    const Type* found = &TypeOf<Transform>();
    const auto consider = [&](const Type* type) {
        if (type && type->DerivesFrom(*found)) found = type;
    };
    const TypeRegistry& types = TypeRegistry::Global();
    for (const auto& [key, value] : node.Entries()) {
        if (const auto* shorthand = types.FindShorthand(key)) consider(shorthand->type);
        if (key != "components") continue;
        for (const Value::Entry& component : value.Entries()) consider(types.Find(component.key));
    }
    return *found;
}

}  // namespace

TemplateStore::Entry ObjectLoader::LoadTemplate(const Value& document, const std::string& name,
                                                Origins* origins) {
    // An object with nothing to say is written "{}"; a file of nothing is one that lost its text.
    if (document.GetKind() == Value::Kind::None) document.Fail("the template is empty");
    ObjectLoader loader;
    loader.origins = origins;
    SceneObject& root = loader.Build(document, nullptr);
    root.templateName = name;
    // The last part of the path serves as the name: "props/Cone" gives "Cone". Without a slash,
    // npos + 1 is 0 and the whole name is used.
    if (!document.Find("name")) root.name = name.substr(name.rfind('/') + 1);

    // Needs the finished tree, because targets are paths into it, and must precede Finish, which
    // empties the roots that such paths may start from.
    loader.DeclareParameters(document, root);
    return {loader.Finish().front(), std::move(loader.parameters)};
}

std::vector<Ref<SceneObject>> ObjectLoader::LoadScene(const Value& document) {
    document.AllowKeys({"objects"});
    ObjectLoader loader;
    // Set before the first Build, since both Build and the paths in overrides depend on it.
    loader.file.isScene = true;
    for (const Value& node : document["objects"].Items()) loader.Build(node, nullptr);
    return loader.Finish();
}

ObjectLoader::~ObjectLoader() {
    for (const Ref<SceneObject>& unfinished : file.roots) DestroyNow(unfinished);
}

std::vector<Ref<SceneObject>> ObjectLoader::Finish() {
    for (const auto& [target, field, value, writtenOn] : assignments) {
        // An override may have removed either object after the value was queued.
        if (!target || !writtenOn) continue;
        try {
            // Paths in a value start at the object it was written on, which for an argument is the
            // holder and not the target. Values are set in the order they were queued, so the last
            // one for a field wins.
            field->Set(target.Get(), *value, FileScope(file, *writtenOn));
        } catch (const ContentError& error) {
            if (error.place.file) throw;
            value->Fail(error.what());
        } catch (const DeadHandle& error) {
            value->Fail(fmt::format("setting '{}' {}", field->name, error.what()));
        }
    }
    return std::exchange(file.roots, {});
}

SceneObject& ObjectLoader::Build(const Value& node, SceneObject* parent) {
    const Value* source = node.Find("template");
    SceneObject& object = source ? CopyTemplate(*source)
                                 : World::Current().CreateDormant("Object", TransformTypeOf(node));
    // Linked or listed before its keys are applied, because the destructor finds objects through
    // the roots, and paths in the keys may lead through the parent.
    if (parent) {
        object.transform->Link(parent->transform);
    } else {
        file.roots.emplace_back(object);
    }
    file.written.emplace_back(object);
    if (origins) (*origins)[&node] = object;

    for (const auto& [key, value] : node.Entries()) {
        // LoadTemplate reads a template root's parameters after Build. Anywhere else the key goes
        // to ApplyKey like any other.
        const bool declaresParameters = key == "parameters" && !parent && !file.isScene;
        if (key != "template" && !declaresParameters) ApplyKey(key, value, object);
    }
    return object;
}

SceneObject& ObjectLoader::CopyTemplate(const Value& name) {
    const TemplateStore::Entry& source = PerRun<TemplateStore>().Require(name);
    const Copier copier(*source.root);
    // Holder and target are moved over to the copy, so an argument for one copy of a template does
    // not touch another copy.
    for (const Parameter& parameter : source.parameters) {
        parameters.push_back({copier.Counterpart(parameter.holder), parameter.name,
                              copier.Counterpart(parameter.target), parameter.field});
    }
    return copier.Copy();
}

// The order of keys matters: "with" sees only the parameters known so far, so it must follow a
// "mixin" that declares them, and an override's path must lead to something that exists already.
void ObjectLoader::ApplyKey(const std::string& key, const Value& value, SceneObject& object) {
    if (key == "name") {
        object.name = value.AsText();
    } else if (key == "tag") {
        object.tag = value.AsText();
    } else if (key == "layer") {
        // What is being built is dormant, with nothing filed by its layer yet, so the collider
        // trees need not count their leaves again.
        object.layer = Project::Current().ReadLayer(value);
    } else if (key == "active") {
        object.active = value.AsBool();
    } else if (key == "position" || key == "rotation" || key == "scale") {
        Assign(*object.transform, key, value);
    } else if (key == "components") {
        for (const auto& [name, fields] : value.Entries()) {
            AssignAll(FindOrAdd(ComponentName::Parse(name, fields), object, fields), fields);
        }
    } else if (key == "children") {
        for (const Value& child : value.Items()) Build(child, &object);
    } else if (key == "overrides") {
        for (const auto& [path, node] : value.Entries()) ApplyOverride(path, node, object);
    } else if (key == "mixin") {
        ApplyMixin(value, object);
    } else if (key == "with") {
        for (const auto& [name, argument] : value.Entries()) ApplyArgument(name, argument, object);
    } else if (const auto* shorthand = TypeRegistry::Global().FindShorthand(key)) {
        Component& component = FindOrAdd({shorthand->type}, object, value);
        // A map is read as the component's fields, so it cannot be the value of the shorthand's
        // own field.
        if (shorthand->field.empty() || value.IsMap()) {
            AssignAll(component, value);
        } else {
            Assign(component, shorthand->field, value);
        }
    } else {
        value.Fail(fmt::format("unknown key '{}'", key));
    }
}

void ObjectLoader::ApplyOverride(const std::string& path, const Value& node, SceneObject& object) {
    SceneObject& target = FileScope(file, object).Follow(path, node);
    if (origins) (*origins)[&node] = target;
    if (node.Get("remove", false).AsBool()) {
        // This refuses the object itself and its ancestors, whose loss would destroy the object
        // that the callers are still filling.
        if (object.transform->IsWithin(*target.transform)) node.Fail("only a descendant can go");
        DestroyNow(target);
        return;
    }
    for (const auto& [key, value] : node.Entries()) {
        if (key != "remove") ApplyKey(key, value, target);
    }
}

void ObjectLoader::ApplyMixin(const Value& name, SceneObject& object) {
    // Loading it by itself first finds a missing file, and one that holds itself.
    PerRun<TemplateStore>().Require(name);
    // A list keeps its elements in place when it grows. That matters because a mixin may hold
    // another mixin, which adds a document while this one is being walked and assignments point
    // into it.
    const Value& document = mixins.emplace_back(yaml::Load(*TemplateStore::FileOf(name.AsText())));
    for (const auto& [key, value] : document.Entries()) {
        if (key != "template" && key != "parameters") ApplyKey(key, value, object);
    }
    DeclareParameters(document, object);
}

void ObjectLoader::ApplyArgument(const std::string& name, const Value& value, SceneObject& object) {
    const size_t before = assignments.size();
    // One name can stand for several fields, and each of them gets the value.
    for (const Parameter& parameter : parameters) {
        if (parameter.holder == object && parameter.name == name) {
            assignments.push_back({parameter.target, parameter.field, &value, object});
        }
    }
    if (assignments.size() == before) {
        value.Fail(fmt::format("'{}' has no parameter '{}'", object.templateName, name));
    }
}

void ObjectLoader::DeclareParameters(const Value& document, SceneObject& root) {
    for (const Value declared = document.Get("parameters");
         const auto& [key, targets] : declared.Entries()) {
        for (const Value& target : targets.IsList() ? targets.Items() : std::vector{targets}) {
            DeclareParameter(key, target, root);
        }
    }
}

void ObjectLoader::DeclareParameter(const std::string& name, const Value& target,
                                    SceneObject& root) {
    const std::string text = target.AsText();
    // "Arm/Lamp:Light.color" splits into the path "Arm/Lamp" and the member "Light.color". Without
    // a colon the whole text is a member of the root.
    const size_t colon = text.rfind(':');
    SceneObject& object = colon == std::string::npos
                              ? root
                              : FileScope(file, root).Follow(text.substr(0, colon), target);
    const std::string member = text.substr(colon + 1);

    constexpr std::string_view forwarded = "with.";
    if (!member.starts_with(forwarded)) {
        const MemberName field = MemberName::Parse(member, target);
        parameters.push_back(
            {root, name, field.component.RequireOn(object, target), &field.Field(target)});
        return;
    }
    // Passes on a nested template's parameter: "with.color" finds each "color" held by the object
    // and declares its target again under the outer name. The count is taken first, and `inner` is
    // a copy, because push_back lengthens the vector and may move its elements.
    const size_t before = parameters.size();
    for (size_t i = 0; i < before; ++i) {
        const Parameter inner = parameters[i];
        if (inner.holder == object && inner.name == member.substr(forwarded.size())) {
            parameters.push_back({root, name, inner.target, inner.field});
        }
    }
    if (parameters.size() == before) target.Fail(fmt::format("there is no parameter '{}'", text));
}

void ObjectLoader::Assign(Component& component, const std::string& field, const Value& value) {
    const MemberName name{{&component.GetType()}, field};
    assignments.push_back({component, &name.Field(value), &value, component.GetObject()});
}

void ObjectLoader::AssignAll(Component& component, const Value& fields) {
    for (const auto& [field, value] : fields.Entries()) Assign(component, field, value);
}

Component& ObjectLoader::FindOrAdd(const ComponentName& name, SceneObject& object,
                                   const Value& source) {
    if (name.type->DerivesFrom(TypeOf<Transform>())) {
        return static_cast<Component&>(name.RequireOn(object, source));
    }
    // Type and label must both match exactly, so a component that came with a template is changed
    // rather than doubled, while a new label makes a second one.
    for (const auto& component : object.components) {
        if (&component->GetType() == name.type && component->Label() == name.label)
            return *component;
    }
    if (!name.type->create) source.Fail(fmt::format("{} cannot be added", name.type->name));
    return object.Attach(*name.type, name.label);
}

}  // namespace kerbside
