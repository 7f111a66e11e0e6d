/*
 * Renders a model to a bitmap on the processor. Project turns the parts into lit triangles in the
 * viewer's space, FrameAround works out a region that fits them, and DrawPortrait maps each
 * triangle to pixels and hands it to Film. Film keeps a colour and a depth for each sample, and
 * PixelAt averages the samples at the end. Drawing order matters: translucent triangles blend with
 * what is already there, so they come last.
 */
#include "bake/models/Portrait.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/models/Meshing.h"
#include "engine/math/Rotation.h"

namespace kerbside::bake {
namespace {

constexpr int samplesPerSide = 3;

struct Point {
    Vec3 position;  ///< x and y on the picture; z grows with distance.
    Vec2 uv;
    Vec4 colour;
};

struct Triangle {
    std::array<Point, 3> points;
    // Points into the portrait's textures, or is null for a slot without one, so the portrait must
    // outlive the triangles.
    const Bitmap* texture;
    bool translucent;
};

/// `normal` is in the viewer's space; the lamp stands above the viewer's right shoulder.
Vec3 LightOn(Vec3 normal) {
    const Vec3 sky(0.6f, 0.63f, 0.7f), sun(0.52f, 0.48f, 0.4f);
    return sky * (1 + 0.12f * normal.y) +
           sun * std::max(0.f, Dot(normal, Normalised(Vec3(0.25f, 0.65f, -0.7f))));
}

std::vector<Triangle> Project(const ModelData& model, const Portrait& portrait) {
    const Quat toView = Inverse(FromAngles({portrait.view.y, portrait.view.x - 180, 0}));
    const Vec3 middle = (model.bounds.min + model.bounds.max) / 2.f;
    const float distance = 2.5f * Distance(model.bounds.min, model.bounds.max);
    const auto place = [&](Vec3 position) {
        if (portrait.frame) return toView * position;
        const Vec3 seen = toView * (position - middle);
        // Points level with the middle keep their size. A vertex inside the bounds comes nearer by
        // at most half the diagonal, so the scale is at most 2.5 / 2 = 1.25 and the divisor stays
        // positive. Scaling z as well keeps the order of depths.
        return seen * distance / (distance + seen.z);
    };

    std::vector<Triangle> triangles;
    for (const ModelPart& part : model.parts) {
        for (const SubMesh& mesh : MeshesOf(part, portrait.detail)) {
            const auto found = portrait.textures.find(mesh.slot);
            const Bitmap* texture = found == portrait.textures.end() ? nullptr : &found->second;
            for (size_t i = 0; i < mesh.indices.size(); ++i) {
                if (i % 3 == 0) triangles.push_back({{}, texture, mesh.translucent});
                const ModelVertex& vertex = mesh.vertices[mesh.indices[i]];
                const Vec3 light = portrait.lit ? LightOn(toView * vertex.normal) : Vec3(1);
                triangles.back().points[i % 3] = {place(part.pivot + vertex.position), vertex.uv,
                                                  Vec4(vertex.colour) / 255.f * Vec4(light, 1)};
            }
        }
    }
    // Opaque triangles go first, as false sorts before true. Translucent ones keep the model's
    // order and are not sorted by distance.
    std::ranges::stable_sort(triangles, {}, &Triangle::translucent);
    return triangles;
}

std::pair<Vec2, Vec2> FrameAround(const std::vector<Triangle>& triangles, Vec2 pixels) {
    constexpr float margin = 1.04f;
    ModelBounds seen;
    for (const Triangle& triangle : triangles) {
        for (const Point& point : triangle.points) seen.Include(point.position);
    }
    const Vec2 perPixel = Vec2(seen.max - seen.min) / pixels;
    // The larger scale serves both axes, so the model is not stretched: 2 by 1 units on 256 by 256
    // pixels give a frame of 2.08 by 2.08.
    const Vec2 half = pixels * std::max(perPixel.x, perPixel.y) * margin / 2.f;
    const Vec2 middle = Vec2(seen.min + seen.max) / 2.f;
    return {middle - half, middle + half};
}

/// Holds premultiplied colours, several for each pixel.
class Film {
public:
    Film(glm::ivec2 pixels, Colour background)
        : size(pixels * samplesPerSide),
          colours(size.x * size.y, background.WithAlpha(1).ToVector() * background.a),
          depths(colours.size(), INFINITY) {}

    /// The triangle's corners are in pixels.
    void Draw(const Triangle& triangle) {
        const auto& [a, b, c] = triangle.points;
        const auto onFilm = [](const Point& point) {
            return Vec2(point.position) * float{samplesPerSide};
        };
        const Vec2 p = onFilm(a), q = onFilm(b), r = onFilm(c);
        const float area = ClockwiseArea(p, q, r);
        // Corners run clockwise as the viewer sees them, so this drops faces turned away, and also
        // flat ones before the division by area.
        if (area <= 0) return;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(glm::min(p, q), r)), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(glm::max(p, q), r)), size - 1);
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                // Slightly off centre, so that samples miss the edges which triangles share.
                const Vec2 at(x + 0.513f, y + 0.471f);
                // Each weight is a corner's share in the sample; the three add up to 1, and one is
                // negative if the sample lies outside.
                const Vec3 w = Vec3(ClockwiseArea(at, q, r), ClockwiseArea(p, at, r),
                                    ClockwiseArea(p, q, at)) /
                               area;
                if (std::min({w.x, w.y, w.z}) < 0) continue;
                const size_t sample = y * size.x + x;
                const float depth = Dot(w, {a.position.z, b.position.z, c.position.z});
                // At equal depth the later triangle wins.
                if (depth > depths[sample]) continue;
                // Translucent triangles leave no depth, so they never hide what is drawn after
                // them.
                if (!triangle.translucent) depths[sample] = depth;

                Vec4 colour = a.colour * w.x + b.colour * w.y + c.colour * w.z;
                if (triangle.texture) {
                    const Vec2 uv = glm::fract(a.uv * w.x + b.uv * w.y + c.uv * w.z);
                    colour *= triangle.texture->Sample(uv.x, uv.y).ToVector();
                }
                // Mixing towards alpha 1 keeps the film premultiplied: half-clear red over nothing
                // gives (0.5, 0, 0, 0.5).
                colours[sample] = glm::mix(colours[sample], Vec4(Vec3(colour), 1), colour.a);
            }
        }
    }

    Pixel PixelAt(int x, int y) const {
        Vec4 sum;
        for (int i = 0; i < samplesPerSide * samplesPerSide; ++i) {
            sum += colours[(y * samplesPerSide + i / samplesPerSide) * size.x + x * samplesPerSide +
                           i % samplesPerSide];
        }
        // Dividing by the summed alpha undoes the premultiplying: three opaque red samples of
        // nine, the rest clear, give pure red with alpha 1/3, not dark red. Without any alpha that
        // division is impossible.
        if (sum.a == 0) return {};
        return ToPixel(
            Colour::FromVector({Vec3(sum) / sum.a, sum.a / (samplesPerSide * samplesPerSide)}));
    }

private:
    static float ClockwiseArea(Vec2 a, Vec2 b, Vec2 c) {
        return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x);
    }

    // Declared in this order because the constructor sizes colours from size, and depths from
    // colours.
    glm::ivec2 size;
    std::vector<Vec4> colours;
    std::vector<float> depths;
};

}  // namespace

Bitmap DrawPortrait(const ModelData& model, const Portrait& portrait) {
    std::vector<Triangle> triangles = Project(model, portrait);
    const auto [low, high] = portrait.frame.value_or(FrameAround(triangles, portrait.pixels));
    Film film(portrait.pixels, portrait.background);
    for (Triangle& triangle : triangles) {
        for (Point& point : triangle.points) {
            const Vec2 onPicture =
                (Vec2(point.position) - low) / (high - low) * Vec2(portrait.pixels);
            // Only x and y become pixels; z stays as it was, for comparing depths. A given frame
            // whose proportions differ from the picture's is stretched to fit.
            point.position = {onPicture, point.position.z};
        }
        film.Draw(triangle);
    }
    Bitmap bitmap(portrait.pixels.x, portrait.pixels.y);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) bitmap.At(x, y) = film.PixelAt(x, y);
    }
    return bitmap;
}

}  // namespace kerbside::bake
