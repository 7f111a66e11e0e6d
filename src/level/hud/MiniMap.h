#pragma once

#include <optional>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class MiniMapKuai;
class MiniMapPoint;
class RectTransform;
class Sprite;

/// The level seen from above, with a marker for each `MiniMapPoint` and a square for each
/// `MiniMapKuai`.
class MiniMap : public Component {
public:
    static inline Ref<MiniMap> single;

    Ref<RectTransform> center;           ///< Turns with the player.
    Ref<RectTransform> map;              ///< Scrolls under the centre, and holds all that is drawn.
    std::vector<Ref<Transform>> limits;  ///< The visible area's top, bottom, left and right.
    float scale = 1;                     ///< Map units to a metre. Squares ignore it.
    Vec2 centeroffset;                   ///< Where the world's origin is on the map.
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    bool useRange = false;  ///< The visible area is the circle between the top and the bottom.

    float range = 1;  ///< The circle's radius, in pixels.
    std::vector<Ref<MiniMapPoint>> points;

    static void Describe(TypeInfo<MiniMap>& type);

    void OnCreate() override { single = this; }
    void OnFrame() override { FreashPoints(); }

    void AddPoint(Ref<MiniMapPoint> miniPoint);
    void RemovePoint(Ref<MiniMapPoint> miniPoint);
    void AddMapKuai(MiniMapKuai& miniMapKuai);
    void FreashPoints();

private:
    Ref<Image> AddPicture(const std::string& name, Asset<Sprite> sprite, Vec2 size, Colour colour);
    /// The anchored position of a marker, moved onto the visible area's edge if it lies beyond.
    Vec2 InView(Vec2 anchored, Vec2 middle);
    Vec3 KeptInView(Vec3 position) const;

    /// The way from the world into the map, and the map's pose it was worked out for.
    std::optional<Mat4> fromWorld;
    std::optional<uint32_t> mapPose;
};

}  // namespace kerbside
