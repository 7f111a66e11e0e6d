#pragma once

#include <string>

#include "level/hud/MiniMapPoint.h"

namespace kerbside {

class MiniMap;
class RectTransform;

/// Pins a pointer or a label onto one of the mini-map's markers.
class MiniMapPointTrack : public Component {
public:
    /// The last point of this type whose object's name holds `keyWord` is followed.
    MiniMapPoint::MiniPointType targetMapType = MiniMapPoint::MiniPointType::Player;
    std::string keyWord;
    bool alwayTrack = false;  ///< Follows in every frame, not only at the start.
    Ref<RectTransform> currentTransform;

    static void Describe(TypeInfo<MiniMapPointTrack>& type);

    void OnStart() override;
    void OnFrame() override;

    void TrackMapPoint();

private:
    Ref<MiniMap> sceneMiniMap;
    Ref<MiniMapPoint> targetMiniMapPoint;
};

}  // namespace kerbside
