#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// The objects that one file has built.
struct FileObjects {
    std::vector<Ref<SceneObject>> roots;
    std::vector<Ref<SceneObject>> written;  ///< All but those inside nested templates.
    bool isScene = false;
};

/// Resolves references as a file writes them on one of its objects; see docs/content.md.
class FileScope : public Scope {
public:
    FileScope(const FileObjects& file, SceneObject& here) : file(file), here(here) {}

    /// Throws a ContentError at `source` when the path leads nowhere.
    SceneObject& Follow(std::string_view path, const Value& source) const;

private:
    Ref<Object> Locate(const Value& reference) const override;
    Ref<SceneObject> FindNamed(std::string_view name, const Value& source) const;
    Ref<SceneObject> Step(Ref<SceneObject> from, std::string_view name) const;

    const FileObjects& file;
    SceneObject& here;
};

}  // namespace kerbside
