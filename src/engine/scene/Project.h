#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace kerbside {

/// What assets/data/project.yaml says about the game as a whole.
class Project {
public:
    static const Project& Current();
    Project();

    /// -1 when there is no such layer.
    int LayerIndex(std::string_view name) const;
    /// From a layer's name or number; throws ContentError when there is none.
    int ReadLayer(const Value& value) const;
    Value WriteLayer(int layer) const;

    Value settings;                   ///< The whole file, for the sections that other folders own.
    std::vector<std::string> scenes;  ///< By build index.
    std::vector<std::string> layers;  ///< By number; at most 32.
};

}  // namespace kerbside
