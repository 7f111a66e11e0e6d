/*
 * Gathers what lights one camera's view: ambient light, fog, one sun with an optional shadow view,
 * pools from point lamps and the nearest spotlights. GatherLighting reads the atmosphere first,
 * because lamps need its night value, then goes through the Stage's lights and leaves the sun
 * until last. The finished Lighting can tell for a box whether a chosen spotlight reaches it and
 * how deep in the fog it lies.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/PerRun.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {
namespace {

/// With the usual ambient light, a sun of intensity 1 shows the ground in about its own colour.
constexpr float sunStrength = 0.48f;
constexpr float tallestCasterDistance = 120;

Vec3 Rgb(Colour colour) {
    return {colour.r, colour.g, colour.b};
}

void AddAtmosphere(Lighting& lighting, const Atmosphere& atmosphere, const View& camera) {
    lighting.skyLight = Rgb(atmosphere.ambient);
    lighting.groundLight = Rgb(atmosphere.ambient * atmosphere.bounce);
    lighting.night = atmosphere.Night();
    lighting.fogColour = atmosphere.fogColour;

    const float thickness = atmosphere.fogEnd - atmosphere.fogStart;
    if (thickness > 0 && !camera.IsOrthographic()) {
        const Vec3 ahead = camera.Forward();
        // Divided by the thickness, depth along the view becomes a fraction: with fog from 50 to
        // 150 m, a point 100 m ahead gives 0.5.
        lighting.fogPlane =
            Vec4(ahead, -Dot(ahead, camera.position) - atmosphere.fogStart) / thickness;
    }
}

void AddShadows(Lighting& lighting, const View& camera, float distance, int side) {
    // At a distance of 40 the radius is 23.2 and the centre lies 16.8 m ahead, so a circle of that
    // radius ends 40 m ahead of the camera and starts 6.4 m behind it.
    const float radius = distance * 0.58f;
    const Quat rotation = LookRotation(-lighting.toSun);
    lighting.shadowTexel = 2 * radius / side;

    // Moving the map by whole texels keeps the edges of shadows from crawling.
    Vec3 centre = Inverse(rotation) * (camera.position + camera.Forward() * (distance - radius));
    centre = glm::round(centre / lighting.shadowTexel) * lighting.shadowTexel;
    // The near plane lies 120 m towards the sun, so tall things outside the view can still cast
    // shadows into it.
    lighting.shadowView.emplace(
        rotation * centre, rotation,
        glm::orthoLH_NO(-radius, radius, -radius, radius, -tallestCasterDistance, radius * 1.25f));
}

void AddSun(Lighting& lighting, const Light& sun, const View& camera, int shadowSide) {
    lighting.toSun = -sun.GetTransform().Forward();
    // A y of 0.06, with the sun about 3 degrees up, gives half strength. At or below the horizon
    // no shadow view is made.
    const float risen = InverseLerp(0, 0.12f, lighting.toSun.y);
    lighting.sunlight = Rgb(sun.colour) * (sun.intensity * sunStrength * risen);

    const Atmosphere* atmosphere = Atmosphere::Current();
    const float distance = atmosphere ? atmosphere->shadowDistance : 40;
    if (sun.castsShadow && risen > 0 && distance > 0)
        AddShadows(lighting, camera, distance, shadowSide);
}

void AddLamp(Lighting& lighting, const Light& lamp, const View& camera) {
    // Without an atmosphere night stays 0, so lamps that burn only at night are dark.
    const float intensity = lamp.intensity * (lamp.nightOnly ? lighting.night : 1);
    if (intensity <= 0 || lamp.range <= 0) return;

    const Transform& transform = lamp.GetTransform();
    const Vec3 position = transform.Position();
    if (!camera.frustum.Touches({position - lamp.range, position + lamp.range})) return;

    const Vec3 light = Rgb(lamp.colour) * intensity;
    if (lamp.kind == Light::Kind::Point) {
        lighting.pools.Add(position, lamp.range, light);
    } else {
        lighting.spots.push_back(
            {position, transform.Forward(), light, lamp.range, lamp.spotAngle});
    }
}

}  // namespace

bool Lighting::SpotsReach(const Bounds& bounds) const {
    // The box is taken as the ball around it, which the cone may touch beyond its edge.
    const Vec3 centre = bounds.Centre();
    const float radius = Length(bounds.Size()) / 2;
    return std::any_of(spots.begin(), spots.end(), [&](const Spot& spot) {
        const Vec3 ray = centre - spot.position;
        const float distance = Length(ray);
        if (distance - radius >= spot.range) return false;
        if (distance <= radius) return true;
        // A cone of 50 degrees and a ball of radius 5 at 10 m give 25 + 30 = 55 degrees. The check
        // above keeps the argument of asin below 1. Past pi the cosine would rise again, so that
        // case counts as reached without comparing.
        const float spread = Radians(spot.angle / 2) + std::asin(radius / distance);
        return spread >= pi || Dot(ray, spot.direction) >= distance * std::cos(spread);
    });
}

float Lighting::FogDepth(const Bounds& bounds) const {
    const Vec3 ahead(fogPlane);
    // The corner nearest along the view: min on axes where the view points towards larger values,
    // max on the others.
    const Vec3 nearest = glm::mix(bounds.max, bounds.min, glm::greaterThan(ahead, Vec3(0)));
    return Dot(ahead, nearest) + fogPlane.w;
}

Lighting GatherLighting(const View& camera, int shadowSide) {
    Lighting lighting(camera);
    if (const Atmosphere* atmosphere = Atmosphere::Current())
        AddAtmosphere(lighting, *atmosphere, camera);

    const Light* sun = nullptr;
    for (const Light* light : PerRun<Stage>().lights) {
        if (light->kind == Light::Kind::Directional) {
            sun = light;
        } else {
            AddLamp(lighting, *light, camera);
        }
    }
    if (sun) AddSun(lighting, *sun, camera, shadowSide);

    // Being stable, the sort leaves spotlights at equal distances in their enabling order, so the
    // choice between them does not waver.
    std::stable_sort(
        lighting.spots.begin(), lighting.spots.end(), [&](const auto& a, const auto& b) {
            return Distance(a.position, camera.position) < Distance(b.position, camera.position);
        });
    if (lighting.spots.size() > Lighting::maxSpots) lighting.spots.resize(Lighting::maxSpots);
    return lighting;
}

}  // namespace kerbside
