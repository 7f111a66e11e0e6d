/*
 * Draws markers and squares as pictures on a map that can scroll and turn with the player. Points
 * come and go through AddPoint and RemovePoint, and FreashPoints turns and places their markers in
 * each frame, while a square is placed once. The map's children are kept in layers: squares at the
 * back, then the player's marker, then the others. Placing the player's marker can move the map,
 * so markers later in the same pass are fitted to its new pose.
 */
#include "level/hud/MiniMap.h"

#include <algorithm>

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/MiniMapKuai.h"
#include "level/hud/MiniMapPoint.h"

namespace kerbside {

namespace {

// The values index `limits`, so their order must match that list's.
enum Limit { Top, Bottom, Left, Right };

// World x and z become map x and y: (10, 5, 20) gives (10, 20).
Vec2 FromAbove(const Transform& transform) {
    return {transform.Position().x, transform.Position().z};
}

Vec3 TurnOnMap(const Transform& transform) {
    return {0, 0, -Heading(transform.Rotation())};
}

}  // namespace

void MiniMap::Describe(TypeInfo<MiniMap>& type) {
    type.Field("center", &MiniMap::center)
        .Field("map", &MiniMap::map)
        .Field("limits", &MiniMap::limits)
        .Field("scale", &MiniMap::scale)
        .Field("centeroffset", &MiniMap::centeroffset)
        .Field("followPlayer", &MiniMap::followPlayer)
        .Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer)
        .Field("useRange", &MiniMap::useRange)
        .Property("range", &MiniMap::range)
        .Method("AddPoint", &MiniMap::AddPoint)
        .Method("RemovePoint", &MiniMap::RemovePoint)
        .Method("FreashPoints", &MiniMap::FreashPoints);
}

void MiniMap::AddPoint(Ref<MiniMapPoint> miniPoint) {
    // A point adds itself both on enabling and at its start; without this check it would get two
    // markers.
    if (std::find(points.begin(), points.end(), miniPoint) != points.end()) return;
    miniPoint->inMiniMapUI = AddPicture(miniPoint->Name(), miniPoint->pointSptite,
                                        {miniPoint->width, miniPoint->height}, miniPoint->uiColor);
    // The new picture is still unturned. If the old pose were kept, an object that has not moved
    // since would never get its marker turned.
    miniPoint->markerTurnPose.reset();
    points.push_back(miniPoint);
    if (miniPoint->type == MiniMapPoint::MiniPointType::Player) {
        // The new point is already counted: with 3 squares and 5 markers, 8 - 5 = 3 is the place
        // just above the squares.
        const int firstMarker = map->ChildCount() - static_cast<int>(points.size());
        miniPoint->inMiniMapUI->GetTransform().SetSiblingIndex(firstMarker);
    }
}

void MiniMap::RemovePoint(Ref<MiniMapPoint> miniPoint) {
    // The link is cleared as the picture is taken, so a second removal finds nothing to destroy.
    if (const Ref<Image> marker = std::exchange(miniPoint->inMiniMapUI, nullptr)) {
        Destroy(marker->GetObject());
    }
    std::erase(points, miniPoint);
}

void MiniMap::AddMapKuai(MiniMapKuai& miniMapKuai) {
    miniMapKuai.inMiniMapUI = AddPicture(miniMapKuai.Name(), miniMapKuai.mapSprite,
                                         Vec2(miniMapKuai.size), miniMapKuai.uiColor);
    Transform& square = miniMapKuai.inMiniMapUI->GetTransform();
    square.SetLocalPosition({FromAbove(miniMapKuai.GetTransform()), 0});
    square.SetLocalAngles(TurnOnMap(miniMapKuai.GetTransform()));
    square.SetAsFirstSibling();
}

Ref<Image> MiniMap::AddPicture(const std::string& name, Asset<Sprite> sprite, Vec2 size,
                               Colour colour) {
    const Ref<RectTransform> rect = RectOf(*CreateUiObject(name, map));
    rect->SetSizeDelta(size);
    const Ref<Image> image = rect->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->colour = colour;
    image->takesHits = false;
    return image;
}

void MiniMap::FreashPoints() {
    // Measured afresh, because it changes with the size of the window.
    if (useRange) range = (limits.at(Top)->Position().y - limits.at(Bottom)->Position().y) / 2;
    // The markers are made in the middle of the map, and that is where their anchored positions
    // count from.
    const Rect area = map->LocalRect();
    const Vec2 middle = area.min + area.Size() * 0.5f;

    for (const Ref<MiniMapPoint>& point : points) {
        if (!point || !point->inMiniMapUI) continue;
        RectTransform& marker = *point->inMiniMapUI->GetComponent<RectTransform>();
        const uint32_t pose = point->GetTransform().PoseVersion();
        // An empty stored pose differs from every pose, so a new marker is turned on its first
        // pass.
        if (point->markerTurnPose != pose) {
            point->markerTurn = TurnOnMap(point->GetTransform());
            point->markerTurnPose = pose;
            marker.SetLocalAngles(point->markerTurn);
        }
        const Vec3 turn = point->markerTurn;
        const Vec2 anchored = centeroffset + FromAbove(point->GetTransform()) * scale;
        marker.SetAnchoredPosition(point->alwaysShow ? InView(anchored, middle) : anchored);

        if (point->type != MiniMapPoint::MiniPointType::Player) continue;
        // The opposite shift brings the marker to the centre: at (25, 45) it moves the map to
        // (-25, -45).
        if (followPlayer) map->SetAnchoredPosition(-marker.AnchoredPosition());
        if (isAngleFollowPlayer) center->SetLocalAngles(-turn);
    }
}

Vec2 MiniMap::InView(Vec2 anchored, Vec2 middle) {
    // The map's matrix holds until the player's marker scrolls or turns the map. Asking each
    // marker for its place, or placing it by its world position, would work out the whole
    // interface above it again.
    const Vec3 shown = map->PointToWorld({anchored + middle, 0});
    const Vec3 kept = KeptInView(shown);
    // A point inside the area comes back unchanged, and needs no way back from the world.
    if (kept == shown) return anchored;
    if (mapPose != map->PoseVersion()) {
        mapPose = map->PoseVersion();
        const Mat4& toWorld = map->Matrix();
        fromWorld =
            glm::determinant(toWorld) == 0 ? std::nullopt : std::optional(glm::inverse(toWorld));
    }
    // A map shrunk to nothing is not seen, and has no way back from the world.
    if (!fromWorld) return anchored;
    // `middle` was added on the way into the world, so it comes off again here.
    return Vec2(*fromWorld * Vec4(kept, 1)) - middle;
}

Vec3 MiniMap::KeptInView(Vec3 position) const {
    // Goes from the centre towards the marker by at most `range`: with a range of 100, a marker
    // 150 away lands on the circle, in the same direction.
    if (useRange) return MoveTowards(center->Position(), position, range);
    const auto edge = [&](Limit limit) { return limits.at(limit)->Position(); };
    return {Clamp(position.x, edge(Left).x, edge(Right).x),
            Clamp(position.y, edge(Bottom).y, edge(Top).y), position.z};
}

}  // namespace kerbside
