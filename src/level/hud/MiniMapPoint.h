#pragma once

#include <optional>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Sprite;

/// Gives its object a marker on the mini-map for as long as it is enabled.
class MiniMapPoint : public Component {
public:
    enum class MiniPointType { Player, Other };

    MiniPointType type = MiniPointType::Other;
    Asset<Sprite> pointSptite;
    Colour uiColor;
    bool alwaysShow = true;  ///< Stays at the map's edge rather than leaving it.
    float width = 32;
    float height = 32;

    Ref<Image> inMiniMapUI;  ///< Made by the map.
    /// The turn of the marker, and the object's pose it was worked out for; the map works it out
    /// again only when the pose changes, since most objects with a marker stand still.
    Vec3 markerTurn;
    std::optional<uint32_t> markerTurnPose;

    static void Describe(TypeInfo<MiniMapPoint>& info);

    void OnStart() override { OnEnable(); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerbside
