/*
 * Ties a renderer to the run's stage, which it joins when enabled and leaves when disabled.
 * Visibility is worked out afresh from the stage's cameras at each call, and questions of settling
 * are passed on to the stage.
 */
#include "engine/render/Renderer.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Renderer::Describe(TypeInfo<Renderer>& type) {
    type.Property("visible", &Renderer::IsVisible);
}

void Renderer::OnEnable() {
    PerRun<Stage>().Add(*this);
}

void Renderer::OnDisable() {
    PerRun<Stage>().Remove(*this);
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    const Bounds worldBounds = WorldBounds();
    const std::vector<Camera*>& cameras = PerRun<Stage>().cameras;
    return std::any_of(cameras.begin(), cameras.end(),
                       [&](const Camera* camera) { return camera->Sees(worldBounds, Layer()); });
}

float Renderer::DrawDistance(const Bounds& worldBounds) const {
    // At this distance it is about six pixels across at the design size.
    return 20 + 100 * Length(worldBounds.Size());
}

bool Renderer::IsSettled() const {
    return PerRun<Stage>().IsSettled(*this);
}

void Renderer::Unsettle() {
    // Without a group there is nothing to tell the stage.
    if (group) PerRun<Stage>().Unsettle(*this);
}

}  // namespace kerbside
