/*
 * Keeps a line as points with a parallel list of running distances, which Add alone extends.
 * Queries by distance find a span in that list and interpolate inside it; queries by position
 * search the spans and answer with a distance. The reshaping methods return a new line built
 * through Add, so its spacing rule and distances hold there too.
 */
#include "engine/spline/Polyline.h"

#include <algorithm>
#include <limits>

namespace kerbside {

namespace {

constexpr float hair = 0.05f;

/// How far from `a` to `b`, 0 to 1, the nearest point to `point` lies.
float Share(Vec3 a, Vec3 b, Vec3 point) {
    const float span = Dot(b - a, b - a);
    // A vertical span seen flat has no extent; 0 picks its start instead of dividing by zero.
    return span > 0 ? Clamp01(Dot(point - a, b - a) / span) : 0;
}

}  // namespace

void Polyline::Add(Vec3 point) {
    if (!points.empty() && Distance(points.back(), point) < hair) return;
    // Goes before the point is added, as points.back() must still be the previous one.
    distances.push_back(points.empty() ? 0 : Length() + Distance(points.back(), point));
    points.push_back(point);
}

size_t Polyline::SpanEnd(float along) const {
    // The first and last distances are left out of the search, so the result has a point before it
    // even beyond the ends: with distances 0, 2, 5, both 2 and 9 give index 2.
    return static_cast<size_t>(std::upper_bound(distances.begin() + 1, distances.end() - 1, along) -
                               distances.begin());
}

Vec3 Polyline::PointAt(float along) const {
    if (points.size() < 2) return points.empty() ? Vec3{} : points.front();
    const size_t end = SpanEnd(along);
    return Lerp(points[end - 1], points[end],
                InverseLerp(distances[end - 1], distances[end], along));
}

Vec3 Polyline::DirectionAt(float along) const {
    along = Clamp(along, 0, Length());
    // At a corner the two samples lie on either side of it; at an end one falls back to the end
    // itself.
    return Normalised(PointAt(along + hair) - PointAt(along - hair));
}

Vec3 Polyline::RightAt(float along) const {
    if (points.size() < 2) return {};
    const size_t end = SpanEnd(along);
    const float from = distances[end - 1];
    const float to = distances[end];
    return Normalised(
        Cross(axis::up, Lerp(DirectionAt(from), DirectionAt(to), InverseLerp(from, to, along))));
}

Polyline::Bearing Polyline::BearingOf(Vec3 point) const {
    Bearing best{.foot = PointAt(0)};
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < points.size(); ++i) {
        const float share = Share(Flat(points[i - 1]), Flat(points[i]), Flat(point));
        // The nearest spot is chosen in plan, but the foot keeps the line's height.
        const Vec3 foot = Lerp(points[i - 1], points[i], share);
        const float distance = Distance(Flat(foot), Flat(point));
        if (distance >= nearest) continue;
        nearest = distance;
        best = {.foot = foot, .along = Lerp(distances[i - 1], distances[i], share)};
    }
    best.side = nearest * Sign(Dot(point - best.foot, RightAt(best.along)));
    return best;
}

std::vector<float> Polyline::Stations(float from, float to) const {
    std::vector<float> stations{from};
    for (const float distance : distances) {
        if (distance > from + hair && distance < to - hair) stations.push_back(distance);
    }
    stations.push_back(to);
    return stations;
}

Polyline Polyline::Reversed() const {
    Polyline reversed;
    for (auto point = points.rbegin(); point != points.rend(); ++point) reversed.Add(*point);
    return reversed;
}

Polyline Polyline::Shifted(const std::function<float(float)>& offset) const {
    Polyline shifted;
    for (size_t i = 0; i < points.size(); ++i) {
        shifted.Add(points[i] + RightAt(distances[i]) * offset(distances[i]));
    }
    return shifted;
}

Polyline Polyline::Simplified(float tolerance) const {
    if (points.size() < 3) return *this;
    const auto strays = [&](size_t from, size_t to) {
        const Vec3 a = points[from];
        const Vec3 b = points[to];
        for (size_t i = from + 1; i < to; ++i) {
            if (Distance(points[i], Lerp(a, b, Share(a, b, points[i]))) > tolerance) return true;
        }
        return false;
    };
    Polyline simple;
    simple.Add(points.front());
    // Stretches a chord from the last kept point; when a point between strays too far, the one
    // before i is kept, as the chord to it still passed.
    for (size_t kept = 0, i = 2; i < points.size(); ++i) {
        if (!strays(kept, i)) continue;
        kept = i - 1;
        simple.Add(points[kept]);
    }
    simple.Add(points.back());
    return simple;
}

}  // namespace kerbside
