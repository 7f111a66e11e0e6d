#pragma once

#include <map>
#include <optional>
#include <string>

#include "bake/models/Surface.h"
#include "engine/geometry/ModelData.h"
#include "engine/image/Bitmap.h"

namespace kerbside::bake {

/// How to draw a picture of a model.
struct Portrait {
    glm::ivec2 pixels{256};
    /// Degrees round from the model's front towards its right side, and above the horizon.
    Vec2 view{180, 0};
    /// The corners of what is shown, without perspective. Absent, the model is fitted in.
    std::optional<std::pair<Vec2, Vec2>> frame;
    bool lit = true;
    Colour background = colours::clear;
    Detail detail = Detail::Near;
    std::map<std::string, Bitmap> textures;  ///< By slot.
};

/// Draws on the processor alone, with smooth edges.
Bitmap DrawPortrait(const ModelData& model, const Portrait& portrait);

}  // namespace kerbside::bake
