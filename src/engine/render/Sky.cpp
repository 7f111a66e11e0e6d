/*
 * Builds the sky as coloured triangles around the list's camera and hands them over in two
 * batches: the opaque dome, then everything blended over it. The Add methods of SkyBuilder append
 * to one shared vector, which Flush passes on and empties. Within the blended batch the order is
 * back to front: stars, then the sun or moon, then clouds. The list must already have its camera
 * view, and the atmosphere must have a sky, which ShowsSky checks.
 */
#include "engine/render/Sky.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace kerbside {
namespace {

// Turning by this angle for each index spreads any number of things round the horizon without
// bunching: 0, 137.5, 275, then 412.5, which is 52.5.
constexpr float goldenAngle = 137.50776f;

/// Looks random, from 0 to 1, without drawing on the game's random source.
float Scatter(int index, int aspect) {
    // The same index and aspect give the same bits in every frame, so stars and clouds do not
    // flicker. Each use takes its own aspect, or its values would move in step with another's.
    std::uint32_t bits = (index * 73856093u) ^ (aspect * 19349663u + 0x9E3779B9u);
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    // A float holds 24 bits exactly, so the result stays below 1.
    return static_cast<float>(bits >> 8) / (1 << 24);
}

/// Everything in the sky is placed by a bearing and an elevation, in degrees.
class SkyBuilder {
public:
    SkyBuilder(DrawList& list, const Atmosphere& atmosphere, float radius)
        : list(list), atmosphere(atmosphere), sky(*atmosphere.sky), radius(radius) {}

    // Corner colours are blended across each triangle, so the rings crowd together just above the
    // horizon, where ColourAt changes fastest. Below 0 it is constant, and wide rings do.
    void AddDome() {
        constexpr float rings[] = {-90, -30, 0, 2, 5, 9, 14, 21, 30, 50, 90};
        constexpr float step = 22.5f;
        for (std::size_t ring = 0; ring + 1 < std::size(rings); ++ring) {
            const float low = rings[ring], high = rings[ring + 1];
            for (float bearing = 0; bearing < 360; bearing += step) {
                for (const Vec2& place :
                     {Vec2(bearing, low), Vec2(bearing + step, low), Vec2(bearing + step, high),
                      Vec2(bearing, low), Vec2(bearing + step, high), Vec2(bearing, high)}) {
                    AddCorner(place, ColourAt(place.y));
                }
            }
        }
        // The dome must leave the shared vector before anything blended is added to it.
        Flush(Look::Blend::Opaque);
    }

    void AddStars() {
        for (int star = 0; star < 420 && atmosphere.Night() > 0; ++star) {
            // The product of two scatters crowds the stars towards the horizon, between 3 and 73
            // degrees.
            const Vec2 place(star * goldenAngle + 9 * Scatter(star, 0) + sky.rotation,
                             3 + 70 * Scatter(star, 1) * Scatter(star, 2));
            // Cubing keeps large stars rare: a scatter of 0.5 gives 0.0825, in a range from 0.07
            // to 0.17.
            const float size = 0.07f + 0.1f * std::pow(Scatter(star, 3), 3.0f);
            const Colour colour = Colour::Hex(0xE8EEFF, atmosphere.Night() * Clamp01(place.y / 12));
            if (IsAhead(place)) AddDisc(place, size, 4, colour, colour);
        }
    }

    /// The light may stand higher than a driver ever looks, so its source is shown lower.
    void AddSunOrMoon(Vec3 toSun) {
        // Rounding can push the sine slightly past 1, where asin would give NaN.
        const float elevation = Degrees(std::asin(Clamp(toSun.y, -1, 1)));
        // A light at 60 degrees is shown at 18. The test below and the fade over the first 8
        // degrees still use the true elevation.
        const Vec2 place(Yaw(toSun), elevation * 0.3f);
        if (elevation <= 0 || !IsAhead(place)) return;

        const float night = atmosphere.Night();
        const Colour disc = Lerp(Colour::Hex(0xFFFBE6), Colour::Hex(0xE9EFFF), night)
                                .WithAlpha(Clamp01(elevation / 8));
        // The halo goes under the disc. Its rim keeps the disc's colour at zero alpha, so it fades
        // without a change of hue.
        AddDisc(place, 7, 20, disc.WithAlpha(disc.a * Lerp(0.6f, 0.25f, night)), disc.WithAlpha(0));
        AddDisc(place, 1.9f, 24, disc, disc);

        // The alpha is the night's, so the craters vanish by day. Each spot is an offset from the
        // disc's centre and a radius, in degrees, and stays within the disc's 1.9.
        const Colour crater = Colour::Hex(0xBFCBEA, night);
        for (const Vec3& spot :
             {Vec3(-0.6f, 0.5f, 0.45f), Vec3(0.7f, -0.2f, 0.3f), Vec3(-0.1f, -0.9f, 0.25f)}) {
            AddDisc(place + Vec2(spot), spot.z, 8, crater, crater);
        }
    }

    void AddClouds() {
        for (int cloud = 0; cloud < atmosphere.clouds; ++cloud) {
            // Low clouds are far ones: smaller, and paler in the haze.
            const float nearness = static_cast<float>(cloud) / atmosphere.clouds;
            // Squaring keeps most of the row low: halfway through, the elevation is 9 degrees plus
            // up to 2. Later clouds are nearer, so they are drawn over the earlier ones.
            const Vec2 place(cloud * goldenAngle + 12 * Scatter(cloud, 4) + sky.rotation,
                             3.5f + 22 * nearness * nearness + 2 * Scatter(cloud, 5));
            if (IsAhead(place))
                AddCloud(cloud, place, Lerp(1.3f, 3.6f, nearness), Lerp(0.7f, 1, nearness * 2));
        }
    }

    void Flush(Look::Blend blend) {
        if (!triangles.empty()) list.AddSky(triangles, blend);
        triangles.clear();
    }

private:
    // A unit vector: bearing 0 is +Z, bearing 90 is +X, and elevation 90 is +Y.
    static Vec3 Direction(Vec2 place) {
        const float bearing = Radians(place.x), elevation = Radians(place.y);
        return {std::sin(bearing) * std::cos(elevation), std::sin(elevation),
                std::cos(bearing) * std::cos(elevation)};
    }

    // Tests the centre alone. A cosine of 0.2 accepts what is within about 78 degrees of the
    // view's direction.
    bool IsAhead(Vec2 place) const {
        return Dot(Direction(place), list.CameraView().Forward()) > 0.2f;
    }

    // Fog colour at and below the horizon, 63% of the way to the zenith's at 9 degrees and 96% at
    // 30.
    Colour ColourAt(float elevation) const {
        const float height = 1 - std::exp(-std::max(elevation, 0.0f) / 9);
        return Lerp(atmosphere.fogColour, atmosphere.zenith * sky.tint, height).WithAlpha(1);
    }

    // Placed relative to the camera, so travelling never brings the sky closer.
    void AddCorner(Vec2 place, Colour colour) {
        triangles.push_back(
            {list.CameraView().position + Direction(place) * radius, {}, ToPixel(colour)});
    }

    // A degree of bearing narrows with height, so the horizontal reach is widened to keep the disc
    // round: doubled at 60 degrees. The centre must stay clear of 90, where the cosine is zero.
    void AddDisc(Vec2 centre, float size, int sides, Colour middle, Colour rim) {
        const Vec2 reach(size / std::cos(Radians(centre.y)), size);
        for (int side = 0; side < sides; ++side) {
            AddCorner(centre, middle);
            for (const int end : {side, side + 1}) {
                const float angle = 2 * pi * end / sides;
                AddCorner(centre + reach * Vec2(std::cos(angle), std::sin(angle)), rim);
            }
        }
    }

    /// A row of puffs, highest in the middle, on a flat base.
    void AddCloud(int cloud, Vec2 base, float size, float clarity) {
        constexpr int sides = 9;
        const Colour top = Lerp(ColourAt(base.y), atmosphere.cloudColour * sky.tint, clarity);
        const Colour underside = Lerp(top, ColourAt(base.y + 6), 0.36f);
        const auto addCorner = [&](Vec2 offset) {
            // The shade follows the height within the cloud: the underside's at 0, the top's at
            // 0.8.
            AddCorner(base + offset * size, Lerp(underside, top, offset.y / 0.8f));
        };

        // Scatter stays below 1, so this gives 4, 5 or 6.
        const int puffs = 4 + static_cast<int>(Scatter(cloud, 6) * 3);
        for (int puff = 0; puff < puffs; ++puff) {
            const float along = (puff + 0.5f) / puffs;
            const float height =
                (0.2f + 0.9f * std::sin(along * pi)) * Lerp(0.65f, 1.1f, Scatter(cloud, 7 + puff));
            // Centres lie 0.8 apart around the middle: four puffs stand at -1.2, -0.4, 0.4 and
            // 1.2.
            const Vec2 centre((along - 0.5f) * puffs * 0.8f, 0);
            for (int side = 0; side < sides; ++side) {
                addCorner(centre);
                for (const int end : {side, side + 1}) {
                    // Half a turn only, which leaves each puff flat along the base.
                    const float angle = pi * end / sides;
                    addCorner(centre + Vec2(std::cos(angle) * (0.35f + 0.6f * height),
                                            std::sin(angle) * height));
                }
            }
        }
    }

    DrawList& list;
    const Atmosphere& atmosphere;
    const Material& sky;
    const float radius;
    std::vector<DrawVertex> triangles;
};

}  // namespace

// When this is true, there is an atmosphere with a sky for DrawSky to dereference.
bool ShowsSky(const Camera& camera) {
    const Atmosphere* atmosphere = Atmosphere::Current();
    return camera.background == Camera::Background::Sky && !camera.orthographic && atmosphere &&
           atmosphere->sky;
}

void DrawSky(DrawList& list, const Atmosphere& atmosphere, Vec3 toSun, float radius) {
    SkyBuilder builder(list, atmosphere, radius);
    builder.AddDome();
    builder.AddStars();
    builder.AddSunOrMoon(toSun);
    builder.AddClouds();
    builder.Flush(Look::Blend::Alpha);
}

}  // namespace kerbside
