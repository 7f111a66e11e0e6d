/*
 * Looks up a layer by its name in the current project and has a helper put the object on it. The
 * two hooks test the same flag in opposite ways, so only one of them acts as long as the flag
 * stays unchanged.
 */
#include "world/placement/SetGameObjectLayer.h"

#include "core/ExtensityMethod.h"
#include "engine/base/Log.h"
#include "engine/scene/Project.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void SetGameObjectLayer::Describe(TypeInfo<SetGameObjectLayer>& type) {
    type.Field("targetlayerName", &SetGameObjectLayer::targetlayerName)
        .Field("initInAwake", &SetGameObjectLayer::initInAwake)
        .Method("SetToTargetLayer", &SetGameObjectLayer::SetToTargetLayer);
}

void SetGameObjectLayer::SetToTargetLayer() {
    const int layer = Project::Current().LayerIndex(targetlayerName);
    // A negative index means that the name is unknown, and it must not reach the helper as a
    // layer.
    if (layer < 0) {
        Log::Error("{}: there is no layer '{}'", Path(), targetlayerName);
        return;
    }
    ExtensityMethod::SetGameObjectLayer(GetObject(), layer, true);
}

void SetGameObjectLayer::OnCreate() {
    if (initInAwake) SetToTargetLayer();
}

void SetGameObjectLayer::OnStart() {
    if (!initInAwake) SetToTargetLayer();
}

}  // namespace kerbside
