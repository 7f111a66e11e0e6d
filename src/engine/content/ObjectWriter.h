#pragma once

#include <set>
#include <unordered_map>

#include "engine/content/ObjectLoader.h"

namespace kerbside {

/// Loads a template's document for editing, and gives it back with the edits in it. Whatever the
/// document says that still holds stays as it was written. An object that is new to it is written
/// as its differences from the template that it is a copy of.
class ObjectWriter {
public:
    /// Throws ContentError when the document is no sound template.
    ObjectWriter(Value source, const std::string& name);
    ObjectWriter(const ObjectWriter&) = delete;
    ~ObjectWriter();

    /// The objects to edit, which are dormant.
    Ref<SceneObject> Root() const { return root; }

    /// Call it once. Throws ContentError for an edit that a file cannot express.
    Value Write();

private:
    /// The overrides of an entry in the making.
    struct Draft {
        const Value* writtenOverrides;  ///< As the document has them, if it does.
        Value overrides;
    };

    /// Every edited object has a pristine twin, which shows what the file already says of it.
    void Pair(SceneObject& object, SceneObject& pristine);
    SceneObject& PristineOf(const SceneObject& object) const { return *pristineOf.at(&object); }
    void NoteListed(const Value& node);
    /// Null for an object that the document does not list.
    const Value* NodeOf(SceneObject& object) const;
    /// For an object that is new to the document, which gets its twin here.
    Value BeginEntry(SceneObject& object);

    Value WriteObject(SceneObject& object);
    void WriteChanges(SceneObject& object, const std::string& path, Value& node, Draft& draft);
    /// For a descendant that a nested template brings along.
    void WriteOverride(SceneObject& pristine, bool isKept, const std::string& path, Draft& draft);
    void WriteArguments(SceneObject& object, Value& node);
    void WriteComponents(SceneObject& object, Value& node);

    const Value document;
    ObjectLoader::Origins origins;
    Ref<SceneObject> root;
    std::vector<Parameter> parameters;

    std::vector<Ref<SceneObject>> scratch;
    std::unordered_map<const SceneObject*, SceneObject*> pristineOf;
    std::unordered_map<const SceneObject*, Ref<SceneObject>> editedOf;
    /// The entries of the root and of the document's lists of children, by pristine object.
    std::unordered_map<const SceneObject*, const Value*> listed;
    /// The fields whose new values have been written as arguments.
    std::set<std::pair<const Component*, const FieldInfo*>> settled;
};

}  // namespace kerbside
