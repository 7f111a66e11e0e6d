#pragma once

#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// Turns objects back into a template's document. It writes only what differs from the defaults or,
/// for a copy of another template, from that template.
class ObjectWriter {
public:
    /// `baseTemplate` is the one that the root is a copy of, if any. Throws ContentError for a
    /// reference that a file cannot express.
    static Value Write(SceneObject& root, const std::string& baseTemplate);

private:
    explicit ObjectWriter(SceneObject& root) : root(root) {}
    ~ObjectWriter();

    Value WriteObject(SceneObject& object, const std::string& source);
    /// Adds to `node` what turns `pristine` into `object`, and to `overrides` the same for the
    /// descendants that `pristine` came with.
    void WriteChanges(SceneObject& object, SceneObject& pristine, const std::string& path,
                      Value& node, Value& overrides);
    void WriteComponents(SceneObject& object, SceneObject& pristine, Value& node);
    Value ChangedFields(Component& component, Component& pristine);
    void Pair(SceneObject& object, SceneObject& pristine);

    /// Puts paths from `from` in place of objects, and names in place of resources.
    Value ToContent(Value value, const SceneObject& from) const;
    Value PathTo(SceneMember& target, const SceneObject& from) const;

    SceneObject& root;
    std::vector<Ref<SceneObject>> scratch;
    std::unordered_map<const Object*, Object*> current;  ///< By pristine counterpart.
};

}  // namespace kerbside
