#include "playtest/Sightline.h"

#include <algorithm>
#include <optional>

#include "engine/base/Time.h"
#include "engine/math/Segment.h"
#include "engine/physics/Car.h"
#include "engine/render/Camera.h"
#include "level/rule/CarParkGameRule.h"
#include "world/scenery/Dressing.h"

namespace kerbside::playtest {

namespace {

/// Where the segment meets a triangle, as a share of its length.
struct Crossing {
    float along = 1;
    bool outward = false;  ///< Through the back of the triangle, from inside what it bounds.
};

/// A crossing between `start` and the end of the segment, from either side.
std::optional<Crossing> Meet(Vec3 a, Vec3 b, Vec3 c, Vec3 from, Vec3 to, float start) {
    const Vec3 span = to - from;
    const Vec3 edge1 = b - a;
    const Vec3 edge2 = c - a;
    const Vec3 p = Cross(span, edge2);
    // Positive where the segment meets the outer face, since the winding makes that the front.
    const float determinant = Dot(edge1, p);
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const Vec3 offset = from - a;
    const float u = Dot(offset, p) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = Cross(offset, edge1);
    const float v = Dot(span, q) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float along = Dot(edge2, q) / determinant;
    if (along <= start || along >= 1) return std::nullopt;
    return Crossing{along, determinant < 0};
}

/// The nearest crossing of what the renderer draws for a camera at `eye`, past `start`.
std::optional<Crossing> Meet(const MeshRenderer& renderer, Vec3 eye, Vec3 aim, float start) {
    const Model* model = renderer.GetModel().get();
    if (!model) return std::nullopt;
    const Model::Form* form =
        renderer.Part().empty() ? &model->Whole() : model->Part(renderer.Part());
    if (!form) return std::nullopt;
    const Mat4 toLocal = glm::inverse(renderer.GetTransform().Matrix());
    const Vec3 from{toLocal * Vec4(eye, 1)};
    const Vec3 to{toLocal * Vec4(aim, 1)};
    const float distance = Distance(eye, renderer.WorldBounds().ClosestPoint(eye));
    const auto& meshes = distance > renderer.farDistance ? form->farMeshes : form->nearMeshes;
    std::optional<Crossing> nearest;
    for (const Model::Mesh& mesh : meshes) {
        const auto& vertices = mesh.source->vertices;
        const auto& indices = mesh.source->indices;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = vertices[indices[i]].position + mesh.offset;
            const Vec3 b = vertices[indices[i + 1]].position + mesh.offset;
            const Vec3 c = vertices[indices[i + 2]].position + mesh.offset;
            const auto crossing = Meet(a, b, c, from, to, start);
            if (crossing && (!nearest || crossing->along < nearest->along)) nearest = crossing;
        }
    }
    return nearest;
}

bool IsScenery(const MeshRenderer& renderer) {
    // Whatever a tile plants, whatever its collider, and the buildings that levels place.
    static const LayerMask buildings = LayerMask::Of({"Building"});
    return buildings.Contains(renderer.Layer()) || renderer.GetComponentInParents<Dressing>();
}

Bounds BodyOf(const Car& car) {
    Bounds body;
    for (const Ref<MeshRenderer>& part : car.GetComponentsInChildren<MeshRenderer>()) {
        if (part->IsEnabled() && part->GetObject().IsActiveInHierarchy()) {
            body.Add(part->WorldBounds());
        }
    }
    return body;
}

}  // namespace

bool Sightline::IsMeasurable() {
    const Ref<CarParkGameRule> running = CarParkGameRule::single;
    // A tip or the pause menu stops time and covers the view.
    return running && running->userCar && running->userCar->canControl && Time::Scale() > 0 &&
           Camera::Main();
}

Sightline::Sight Sightline::Look() {
    if (!IsMeasurable()) return {};
    if (rule != CarParkGameRule::single.Get()) Gather();

    const Ref<Camera> camera = Camera::Main();
    const Transform& eye = camera->GetTransform();
    const Bounds body = BodyOf(*rule->userCar);
    if (body.IsEmpty()) return {};
    const Vec3 middle = body.Centre();
    // A quarter of the body's size, seen across and up from the camera.
    const float reach = Length(body.Size()) / 4.f;
    const Vec3 across = Normalised(Cross(axis::up, middle - eye.Position())) * reach;
    const Vec3 up = axis::up * body.Size().y / 4.f;

    Sight sight;
    const Cover cover = CoverOf(eye.Position(), middle, camera->nearClip);
    sight.cover = cover.renderer;
    sight.fromInside = cover.fromInside;
    sight.middleCovered = cover.renderer != nullptr;
    sight.pointsCovered = sight.middleCovered ? 1 : 0;
    for (const Vec3& aside : {across, -across, up, -up}) {
        if (CoverOf(eye.Position(), middle + aside, camera->nearClip).renderer) {
            ++sight.pointsCovered;
        }
    }
    return sight;
}

Sightline::Cover Sightline::CoverOf(Vec3 eye, Vec3 aim, float nearClip) const {
    const float length = Distance(eye, aim);
    if (length <= nearClip) return {};
    const float start = nearClip / length;
    Cover nearest;
    float nearestAlong = 1;
    for (const Ref<MeshRenderer>& renderer : scenery) {
        // What is drawn faded lets the vehicle be seen.
        if (!renderer || !renderer->IsEnabled() || !renderer->GetObject().IsActiveInHierarchy() ||
            renderer->tint.a < 0.5f || !Crosses(renderer->WorldBounds(), eye, aim)) {
            continue;
        }
        const auto crossing = Meet(*renderer, eye, aim, start);
        if (crossing && crossing->along < nearestAlong) {
            nearest = {renderer, crossing->outward};
            nearestAlong = crossing->along;
        }
    }
    return nearest;
}

void Sightline::Gather() {
    rule = CarParkGameRule::single.Get();
    scenery.clear();
    for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>()) {
        if (IsScenery(*renderer)) scenery.push_back(renderer);
    }
}

}  // namespace kerbside::playtest
