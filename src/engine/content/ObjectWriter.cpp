/*
 * Writes an edited template back as a document by comparing each object with a pristine twin. The
 * constructor loads the document, copies the result and pairs the two trees. Write then walks the
 * edited tree: an entry that the document already has starts as a copy of its old text, a new one
 * starts from a fresh twin, and differences are written on top. Changes to objects that a nested
 * template brought along go into the overrides of the entry being written. The maps hold addresses
 * of entries in `document` and of twins in `scratch`, so both must live as long as the writer.
 */
#include "engine/content/ObjectWriter.h"

#include <array>

#include "engine/content/Template.h"
#include "engine/content/WrittenForm.h"
#include "engine/scene/Copier.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

// Matches by exact type and label, the same rule by which the loader finds a component.
Component* SameOn(SceneObject& object, const Component& like) {
    for (const auto& component : object.Components()) {
        if (&component->GetType() == &like.GetType() && component->Label() == like.Label()) {
            return component.get();
        }
    }
    return nullptr;
}

void Erase(Value& map, std::string_view key) {
    std::erase_if(map.Entries(), [&](const Value::Entry& entry) { return entry.key == key; });
}

/// The map under a key, which is made if need be.
Value& MapAt(Value& map, const std::string& key) {
    // A value that is no map, such as a component listed without fields, is replaced by an empty
    // one.
    if (!map.Get(key).IsMap()) map.Set(key, Value::Map());
    return std::ranges::find(map.Entries(), key, &Value::Entry::key)->value;
}

/// Keys take effect in the order they are written, so the more particular ones must come later.
void SortKeys(Value& node) {
    static constexpr std::array<std::string_view, 15> order{
        "name",  "template",  "mixin",      "parameters", "with",
        "tag",   "layer",     "active",     "position",   "rotation",
        "scale", "SHORTHAND", "components", "overrides",  "children"};
    // A key that is not in the list takes the place of "SHORTHAND", between "scale" and
    // "components". The sort is stable, so several such keys keep their written order.
    std::ranges::stable_sort(node.Entries(), {}, [](const Value::Entry& entry) {
        const auto found = std::ranges::find(order, entry.key);
        return found != order.end() ? found : std::ranges::find(order, "SHORTHAND");
    });
}

/// Uses the component's shorthand key where the node already does.
void SetField(Value& node, const Component& component, const std::string& field, Value value) {
    if (&component.GetType() == &TypeOf<Transform>()) return node.Set(field, std::move(value));

    const std::string name = ComponentName::Of(component).Text();
    // A field already spelt out under "components" must be changed there, because that key is
    // applied after the shorthand and would win over it. A shorthand with a bare value can take
    // only its own field, so other fields go under "components" as well.
    const bool isSpeltOut = node.Get("components").Get(name).Find(field) != nullptr;
    for (auto& [key, written] : node.Entries()) {
        const auto* shorthand = TypeRegistry::Global().FindShorthand(key);
        if (isSpeltOut || !shorthand || shorthand->type->name != name) continue;
        if (written.IsMap()) return written.Set(field, std::move(value));
        if (shorthand->field == field) return node.Set(key, std::move(value));
    }
    MapAt(MapAt(node, "components"), name).Set(field, std::move(value));
}

}  // namespace

ObjectWriter::ObjectWriter(Value source, const std::string& name) : document(std::move(source)) {
    // Loads from the member and not from `source`, because `origins` is keyed by the addresses of
    // the entries, which NoteListed looks up.
    TemplateStore::Entry loaded = ObjectLoader::LoadTemplate(document, name, &origins);
    root = loaded.root;
    parameters = std::move(loaded.parameters);
    scratch = {root, Copier(*root).Copy()};
    Pair(*root, *scratch.back());
    NoteListed(document);
}

ObjectWriter::~ObjectWriter() {
    for (const Ref<SceneObject>& object : scratch) DestroyNow(object);
}

Value ObjectWriter::Write() {
    if (!root) throw ContentError({}, "the template's root was destroyed");
    return WriteObject(*root);
}

// Children pair up by name and number, so "Cone#2" meets the second "Cone" of the twin. The loaded
// tree is paired before any edit. A new object is paired while writing, so a child renamed by then
// finds no partner and is written as one removed and one new.
void ObjectWriter::Pair(SceneObject& object, SceneObject& pristine) {
    pristineOf[&object] = &pristine;
    editedOf[&pristine] = object;
    for (const Transform* before : pristine.GetTransform().ChildList()) {
        const std::string step = StepTo(*before);
        for (const Transform* now : object.GetTransform().ChildList()) {
            if (now->Name() == before->Name() && StepTo(*now) == step) {
                Pair(now->GetObject(), before->GetObject());
            }
        }
    }
}

void ObjectWriter::NoteListed(const Value& node) {
    const auto noteChildren = [this](const Value& parent) {
        if (const Value* children = parent.Find("children")) {
            for (const Value& child : children->Items()) NoteListed(child);
        }
    };
    // None if a later override removed the object. Children from a mixin or a nested template have
    // no entry in this document, so they stay unlisted and are written as overrides.
    if (const Ref<SceneObject> object = origins.at(&node)) listed[&PristineOf(*object)] = &node;
    noteChildren(node);
    if (const Value* overrides = node.Find("overrides")) {
        // Only the children are noted, since the override itself speaks of an object that a nested
        // template or mixin brought.
        for (const Value::Entry& entry : overrides->Entries()) noteChildren(entry.value);
    }
}

const Value* ObjectWriter::NodeOf(SceneObject& object) const {
    // Searches from the twins' side because a new object has no twin yet, and PristineOf would
    // throw for it.
    for (const auto& [pristine, node] : listed) {
        if (editedOf.at(pristine) == object) return node;
    }
    return nullptr;
}

Value ObjectWriter::BeginEntry(SceneObject& object) {
    const std::string& source = object.TemplateName();
    const Type& transformType = object.GetTransform().GetType();
    // The twin without a template has an empty name, so any other name counts as a change and is
    // written.
    scratch.emplace_back(source.empty() ? World::Current().CreateDormant("", transformType)
                                        : Copier(*Template(source).Root()).Copy());
    Pair(object, *scratch.back());

    Value node = Value::Map();
    if (!source.empty()) {
        node.Set("template", source);
    } else if (&transformType != &TypeOf<Transform>()) {
        // The loader picks the transform's type from this key, so it is needed even when no field
        // differs.
        MapAt(MapAt(node, "components"), transformType.name);
    }
    return node;
}

Value ObjectWriter::WriteObject(SceneObject& object) {
    const Value* original = NodeOf(object);
    Value node = original ? *original : BeginEntry(object);
    Draft draft{original ? original->Find("overrides") : nullptr,
                node.Get("overrides", Value::Map())};
    // Must run before WriteChanges, which skips the fields that are settled here as arguments.
    WriteArguments(object, node);
    WriteChanges(object, "", node, draft);
    if (!draft.overrides.Entries().empty()) node.Set("overrides", draft.overrides);
    // An entry without changes keeps its keys in the order they were written.
    if (!original || node != *original) SortKeys(node);
    return node;
}

void ObjectWriter::WriteChanges(SceneObject& object, const std::string& path, Value& node,
                                Draft& draft) {
    SceneObject& pristine = PristineOf(object);
    if (object.Name() != pristine.Name()) node.Set("name", object.Name());
    if (object.Tag() != pristine.Tag()) node.Set("tag", object.Tag());
    if (object.Layer() != pristine.Layer()) {
        node.Set("layer", Project::Current().WriteLayer(object.Layer()));
    }
    if (object.IsActive() != pristine.IsActive()) node.Set("active", object.IsActive());
    WriteComponents(object, node);

    // Starts with all current children. The loop takes out those that came with a template, and
    // the listed and new ones that remain form the "children" list.
    std::vector<Transform*> entries = object.GetTransform().ChildList();
    // Backwards, because removing a child renumbers its later namesakes.
    for (int i = pristine.GetTransform().ChildCount() - 1; i >= 0; --i) {
        const Transform& before = *pristine.GetTransform().Child(i);
        if (listed.contains(&before.GetObject())) continue;
        const Ref<SceneObject> child = editedOf[&before.GetObject()];
        // A child that was destroyed or moved to another parent is not among the entries, so it is
        // written as removed.
        const bool isKept = child && std::erase(entries, &child->GetTransform()) > 0;
        WriteOverride(before.GetObject(), isKept, path + StepTo(before), draft);
    }

    Value children = Value::List();
    for (const Transform* child : entries) children.Add(WriteObject(child->GetObject()));
    entries.empty() ? Erase(node, "children") : node.Set("children", children);
}

void ObjectWriter::WriteOverride(SceneObject& pristine, bool isKept, const std::string& path,
                                 Draft& draft) {
    const Ref<SceneObject> object = editedOf[&pristine];
    std::string key = path;
    // Keeps the path as the document spells it, so an entry written as "./Arm" is updated and not
    // joined by a second one for "Arm".
    if (draft.writtenOverrides && object) {
        for (const Value::Entry& entry : draft.writtenOverrides->Entries()) {
            if (origins.at(&entry.value) == object) key = entry.key;
        }
    }

    const Value written = draft.overrides.Get(key, Value::Map());
    Value changes = isKept ? written : Value::Map();
    // Changes further down go into the same draft under longer paths, such as "Arm/Hand", and not
    // inside this entry.
    isKept ? WriteChanges(*object, path + "/", changes, draft) : changes.Set("remove", true);
    if (changes == written) return;
    SortKeys(changes);
    // The entries for its descendants must come first, while their paths still lead there.
    if (!isKept || changes.Find("name")) Erase(draft.overrides, key);
    draft.overrides.Set(key, changes);
}

void ObjectWriter::WriteArguments(SceneObject& object, Value& node) {
    // Walks a copy, because the loop changes the node's own arguments.
    for (const Value arguments = node.Get("with"); const auto& argument : arguments.Entries()) {
        const auto isIt = [&](const Parameter& parameter) {
            return parameter.holder == object && parameter.name == argument.key;
        };
        // One that stands for several fields stays, and those that differ now are overridden.
        if (std::ranges::count_if(parameters, isIt) != 1) continue;
        const Parameter& parameter = *std::ranges::find_if(parameters, isIt);
        const Ref<Component> target = parameter.target.As<Component>();
        Component* before = target ? SameOn(PristineOf(target->GetObject()), *target) : nullptr;
        if (!before) continue;

        // Each value is written as seen from its own holder, which is also where the loader starts
        // an argument's path.
        const Value now = WrittenField(*target, *parameter.field, object);
        if (now == WrittenField(*before, *parameter.field, PristineOf(object))) continue;
        MapAt(node, "with").Set(argument.key, now);
        settled.emplace(target.Get(), parameter.field);
    }
}

void ObjectWriter::WriteComponents(SceneObject& object, Value& node) {
    SceneObject& pristine = PristineOf(object);
    for (const auto& before : pristine.Components()) {
        if (SameOn(object, *before)) continue;
        throw ContentError({}, "cannot write the loss of a component of " + object.Path());
    }
    for (const auto& component : object.Components()) {
        Component* before = SameOn(pristine, *component);
        if (!before) {
            // The twin gets the same component with its initial values, so only fields that differ
            // from those are written. The empty map names the component even if none do.
            before = &pristine.AddComponentOfType(component->GetType(), component->Label());
            MapAt(MapAt(node, "components"), ComponentName::Of(*component).Text());
        }
        for (const auto& field : component->GetType().fields) {
            if (!field->isWritable || settled.contains({component.get(), field.get()})) continue;
            // Compares written forms, each seen from its own object, since the two trees consist
            // of different objects.
            const Value now = WrittenField(*component, *field, object);
            if (now != WrittenField(*before, *field, pristine)) {
                SetField(node, *component, field->name, now);
            }
        }
    }
}

}  // namespace kerbside
