/*
 * Adds the point to the mini-map on enabling and removes it on disabling.
 */
#include "level/hud/MiniMapPoint.h"

#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "level/hud/MiniMap.h"

namespace kerbside {

void MiniMapPoint::Describe(TypeInfo<MiniMapPoint>& info) {
    info.Field("type", &MiniMapPoint::type)
        .Field("pointSptite", &MiniMapPoint::pointSptite)
        .Field("uiColor", &MiniMapPoint::uiColor)
        .Field("alwaysShow", &MiniMapPoint::alwaysShow)
        .Field("width", &MiniMapPoint::width)
        .Field("height", &MiniMapPoint::height);
}

// OnStart calls this again, which catches a map that did not exist at the first call; AddPoint
// ignores a repeat.
void MiniMapPoint::OnEnable() {
    if (MiniMap::single) MiniMap::single->AddPoint(this);
}

void MiniMapPoint::OnDisable() {
    if (MiniMap::single) MiniMap::single->RemovePoint(this);
}

}  // namespace kerbside
