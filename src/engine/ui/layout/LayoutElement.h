#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Tells the layout group above it what size its object should have.
class LayoutElement : public Component {
public:
    // Each is 0 for no wish. The larger of an axis's two counts.
    float minWidth = 0;
    float minHeight = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    bool ignore = false;  ///< The group leaves it alone.

    static void Describe(TypeInfo<LayoutElement>& type);

    Vec2 MinSize() const { return {minWidth, minHeight}; }
    Vec2 WishedSize() const { return glm::max(MinSize(), Vec2(preferredWidth, preferredHeight)); }
};

}  // namespace kerbside
