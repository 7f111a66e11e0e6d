/*
 * Fits an orthographic camera to a design size when the component starts, and publishes that size
 * for the whole class.
 */
#include "ui/utilities/OrthoCameraSetter.h"

#include "engine/render/Camera.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void OrthoCameraSetter::Describe(TypeInfo<OrthoCameraSetter>& type) {
    type.Field("targetWidth", &OrthoCameraSetter::targetWidth)
        .Field("targetHeight", &OrthoCameraSetter::targetHeight);
}

void OrthoCameraSetter::OnStart() {
    *screenSize_ = Vec2(targetWidth, targetHeight);
    const Vec2 middle = screenSize() * 0.5f;
    const Ref<Camera> camera = GetComponent<Camera>();
    camera->orthographic = true;
    camera->farClip = 10000;
    // This is half the visible height: for 1024 by 768 the camera stands at (512, 384) and sees y
    // from 0 to 768.
    camera->orthographicSize = middle.y;
    GetTransform().SetPosition({middle, -1500});
}

}  // namespace kerbside
