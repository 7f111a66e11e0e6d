/*
 * Looks up one of the mini-map's points by type and name, and moves its own element onto that
 * point's marker. The map is taken once, at the start; without one, nothing is ever tracked.
 */
#include "level/hud/MiniMapPointTrack.h"

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "level/hud/MiniMap.h"

namespace kerbside {

void MiniMapPointTrack::Describe(TypeInfo<MiniMapPointTrack>& type) {
    type.Field("targetMapType", &MiniMapPointTrack::targetMapType)
        .Field("keyWord", &MiniMapPointTrack::keyWord)
        .Field("alwayTrack", &MiniMapPointTrack::alwayTrack)
        .Field("currentTransform", &MiniMapPointTrack::currentTransform)
        .Property("targetMiniMapPoint", &MiniMapPointTrack::targetMiniMapPoint)
        .Method("TrackMapPoint", &MiniMapPointTrack::TrackMapPoint);
}

void MiniMapPointTrack::OnStart() {
    sceneMiniMap = MiniMap::single;
    TrackMapPoint();
}

void MiniMapPointTrack::OnFrame() {
    if (alwayTrack) TrackMapPoint();
}

void MiniMapPointTrack::TrackMapPoint() {
    if (!sceneMiniMap) return;
    // A point once found is kept, so the search is repeated only while there is none.
    if (!targetMiniMapPoint) {
        for (const Ref<MiniMapPoint>& point : sceneMiniMap->points) {
            if (point->type == targetMapType && Contains(point->Name(), keyWord)) {
                targetMiniMapPoint = point;
            }
        }
    }
    // A disabled point has lost its marker; the element then stays where it was last put.
    if (!targetMiniMapPoint || !targetMiniMapPoint->inMiniMapUI) return;

    Vec3 targetPosition = targetMiniMapPoint->inMiniMapUI->GetTransform().Position();
    // Keeps the element's own depth, so only its place across the screen changes.
    targetPosition.z = currentTransform->Position().z;
    currentTransform->SetPosition(targetPosition);
}

}  // namespace kerbside
