#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/content/FileScope.h"
#include "engine/content/TemplateStore.h"
#include "engine/scene/MemberName.h"

namespace kerbside {

/// Turns a scene's or a template's document into dormant objects. A mistake throws ContentError and
/// leaves no object behind.
class ObjectLoader {
public:
    /// The object that each of a document's entries and overrides speaks of.
    using Origins = std::unordered_map<const Value*, Ref<SceneObject>>;

    static TemplateStore::Entry LoadTemplate(const Value& document, const std::string& name,
                                             Origins* origins = nullptr);
    static std::vector<Ref<SceneObject>> LoadScene(const Value& document);

private:
    /// Fields are set once all objects exist, so that references may point forwards.
    struct Assignment {
        Ref<Object> target;
        const FieldInfo* field;
        const Value* value;
        Ref<SceneObject> writtenOn;
    };

    ObjectLoader() = default;
    ~ObjectLoader();

    SceneObject& Build(const Value& node, SceneObject* parent);
    SceneObject& CopyTemplate(const Value& name);
    void ApplyKey(const std::string& key, const Value& value, SceneObject& object);
    void ApplyOverride(const std::string& path, const Value& node, SceneObject& object);
    void ApplyMixin(const Value& name, SceneObject& object);
    void ApplyArgument(const std::string& name, const Value& value, SceneObject& object);
    void Assign(Component& component, const std::string& field, const Value& value);
    void AssignAll(Component& component, const Value& fields);
    void DeclareParameters(const Value& document, SceneObject& root);
    void DeclareParameter(const std::string& name, const Value& target, SceneObject& root);
    static Component& FindOrAdd(const ComponentName& name, SceneObject& object,
                                const Value& source);
    std::vector<Ref<SceneObject>> Finish();

    FileObjects file;
    Origins* origins = nullptr;
    std::vector<Assignment> assignments;
    std::vector<Parameter> parameters;
    std::list<Value> mixins;  ///< Their documents, which assignments point into.
};

}  // namespace kerbside
