/*
 * Pairs each setting of a camera preset with a text name, so that code holding only the type
 * description can reach the members by name.
 */
#include "level/camera/SmoothFollowData.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

// The names are plain strings, so renaming a member leaves its name here unchanged. A setting
// added to the struct needs its own line here to be described.
void SmoothFollowData::Describe(TypeInfo<SmoothFollowData>& type) {
    type.Field("name", &SmoothFollowData::name)
        .Field("distance", &SmoothFollowData::distance)
        .Field("height", &SmoothFollowData::height)
        .Field("rotationDamping", &SmoothFollowData::rotationDamping)
        .Field("heightDamping", &SmoothFollowData::heightDamping)
        .Field("distanceScale", &SmoothFollowData::distanceScale)
        .Field("angleOffset", &SmoothFollowData::angleOffset)
        .Field("isFirstPerson", &SmoothFollowData::isFirstPerson)
        .Field("positionOffset", &SmoothFollowData::positionOffset)
        .Field("rotationOffset", &SmoothFollowData::rotationOffset)
        .Field("isDetectWall", &SmoothFollowData::isDetectWall)
        .Field("cullLayer", &SmoothFollowData::cullLayer);
}

}  // namespace kerbside
