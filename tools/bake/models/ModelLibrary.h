#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "bake/models/Scope.h"

namespace kerbside::bake {

/// Everything that the model files define, by name.
class ModelLibrary {
public:
    struct Definition {
        Value item;
        std::string folder;            ///< Empty, or ending in a slash.
        const Scope* names = nullptr;  ///< Those of its file and of the palettes above it.
    };
    using Definitions = std::map<std::string, Definition>;

    ModelLibrary() = default;
    /// Reads every model file below `folder`. Throws ContentError.
    explicit ModelLibrary(const std::filesystem::path& folder);
    ModelLibrary(const ModelLibrary&) = delete;

    /// `name` is the file's path without the extension. A palette must come before what uses it.
    void AddFile(const std::string& name, const Value& content);

    /// The piece or model that a `use` in `folder` means; null if there is none.
    const Definition* Find(const std::string& name, const std::string& folder) const;
    const Definitions& Models() const { return models; }
    const Definitions& Pictures() const { return pictures; }

private:
    const Scope* PaletteFor(std::string folder) const;

    std::deque<Scope> scopes;
    std::map<std::string, const Scope*> palettes;
    Definitions pieces, models, pictures;
};

}  // namespace kerbside::bake
