/*
 * Converts between the world and the pixels of a camera's own area, and decides what the camera
 * can see. The conversions start from OwnPixelArea and build a fresh View from it, so a change to
 * a field or to the target's size counts at once. Enabled cameras stand in a list on the run's
 * Stage, which Main searches.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Camera::Describe(TypeInfo<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("viewport", &Camera::viewport)
        .Field("background", &Camera::background)
        .Field("backgroundColour", &Camera::backgroundColour)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("layerCullDistances", &Camera::layerCullDistances);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = PerRun<Stage>().cameras;
    for (Camera* camera : cameras) {
        if (camera->Tag() == "MainCamera") return camera;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
    PerRun<Stage>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<Stage>().cameras, this);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Rect area = OwnPixelArea();
    const View view = ViewOf(area);
    const Vec4 projected = view.viewProjection * Vec4(point, 1);
    // A point level with the camera has no place in a perspective view and is put at the centre.
    // One behind it comes out mirrored, which only a negative z in the result reveals.
    const Vec2 fromCentre = projected.w == 0 ? Vec2() : Vec2(projected) / projected.w;
    return {area.Centre() + fromCentre * area.Size() / 2.0f,
            Dot(point - view.position, view.Forward())};
}

Ray Camera::RayThrough(Vec2 pixel) const {
    const Rect area = OwnPixelArea();
    const Mat4 toWorld = glm::inverse(ViewOf(area).viewProjection);
    // Clip depth runs from -1 at the near plane to 1 at the far plane, as the projections in
    // ViewOf lay it out.
    const auto pointAt = [&](float clipDepth) {
        const Vec4 point =
            toWorld * Vec4((pixel - area.Centre()) / area.Size() * 2.0f, clipDepth, 1);
        return Vec3(point) / point.w;
    };
    return {pointAt(-1), Normalised(pointAt(1) - pointAt(-1))};
}

bool Camera::Sees(const Bounds& bounds, int layer) const {
    const View view = ViewOf(OwnPixelArea());
    // The comparison has to be strict: a hidden layer has a cull distance of 0, which not even
    // bounds around the camera are below.
    return view.frustum.Touches(bounds) && view.DistanceTo(bounds) < CullDistance(layer);
}

float Camera::CullDistance(int layer) const {
    if (!cullingMask.Contains(layer)) return 0;
    const bool limited = layer < std::ssize(layerCullDistances) && layerCullDistances[layer] > 0;
    return limited ? layerCullDistances[layer] : std::numeric_limits<float>::infinity();
}

Rect Camera::PixelArea(Vec2 targetSize) const {
    // Corners are rounded, not sizes, so viewports that share an edge leave no gap: at a width of
    // 1001, an edge at 0.3 falls on pixel 300 for both. At least one pixel remains, which keeps
    // the aspect in ViewOf finite.
    const Vec2 corner = glm::round(viewport.min * targetSize);
    return {corner, glm::max(glm::round(viewport.max * targetSize), corner + 1.0f)};
}

View Camera::ViewOf(const Rect& pixelArea) const {
    const float aspect = pixelArea.Width() / pixelArea.Height();
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    return {GetTransform().Position(), GetTransform().Rotation(),
            orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                         : glm::perspectiveLH_NO(Radians(fieldOfView), aspect, nearClip, farClip)};
}

Rect Camera::OwnPixelArea() const {
    return PixelArea(target ? Vec2(target->Width(), target->Height()) : Screen::Size());
}

}  // namespace kerbside
