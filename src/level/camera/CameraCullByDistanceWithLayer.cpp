/*
 * Copies a list of distances by layer to the camera on the same object at start, and lets
 * designers fill that list from the camera's far plane.
 */
#include "level/camera/CameraCullByDistanceWithLayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void CameraCullByDistanceWithLayer::Describe(TypeInfo<CameraCullByDistanceWithLayer>& type) {
    type.Field("layerName", &CameraCullByDistanceWithLayer::layerName)
        .Field("cullDistance", &CameraCullByDistanceWithLayer::cullDistance)
        .Method("ApplyConfugration", &CameraCullByDistanceWithLayer::ApplyConfugration)
        .Method("DefaultData", &CameraCullByDistanceWithLayer::DefaultData)
        .Method("FreashData", &CameraCullByDistanceWithLayer::FreashData);
}

void CameraCullByDistanceWithLayer::ApplyConfugration() {
    GetComponent<Camera>()->layerCullDistances = cullDistance;
}

// Emptying the list first makes each entry 0 again, which FreashData then replaces.
void CameraCullByDistanceWithLayer::DefaultData() {
    cullDistance.clear();
    FreashData();
}

void CameraCullByDistanceWithLayer::FreashData() {
    // Keeps the entries already there and adds zeros up to the layer count. With a far plane of
    // 300, {50, 0} becomes 50 followed by 31 times 300.
    cullDistance.resize(layerCount);
    for (float& distance : cullDistance) {
        if (distance <= 0) distance = GetComponent<Camera>()->farClip;
    }
}

}  // namespace kerbside
