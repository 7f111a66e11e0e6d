/*
 * Plans a drive between two poses by searching over short arcs and, from each pose taken off the
 * queue, trying to close the rest with a turn, a straight and a turn. PlanManoeuvre runs the
 * search from both ends for one clearance at a time, turns the second result round, and has Trace
 * cut the cheaper route into legs of one gear. Arcs carry their gear in the sign of their length
 * throughout, so reversing a route, pricing a gear change and splitting legs all depend on that
 * sign.
 */
#include "playtest/driver/ManoeuvrePlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <queue>
#include <unordered_set>
#include <utility>

namespace kerbside::playtest {

namespace {

constexpr float fullTurn = 2 * pi;
constexpr float stepLength = 1.2f;
constexpr float checkSpacing = 0.6f;
constexpr float pointSpacing = 0.25f;

/// The rest of the lock is kept in hand for corrections.
constexpr float plannedLock = 0.82f;

// Costs are in metres of forward driving.
constexpr float reverseCost = 1.6f;
constexpr float gearChangeCost = 9;
constexpr float steeringCost = 0.25f;

constexpr int maxExpansions = 6000;
constexpr int expansionsToImprove = 500;

struct Arc {
    float length = 0;  ///< Negative in reverse.
    float curvature = 0;
};

struct Route {
    std::vector<Arc> arcs;
    float cost = std::numeric_limits<float>::infinity();

    bool Exists() const { return std::isfinite(cost); }
};

/// The turn, the straight and the turn that join two poses in one gear. Each side is 1 for a turn
/// to the right and -1 for one to the left.
std::optional<std::array<Arc, 3>> Join(const GroundPose& from, const GroundPose& to, float radius,
                                       float gear, float firstSide, float lastSide) {
    // The vector between the centres of the two turning circles. It is `straight` along the
    // heading of the straight plus `sideways` across it, which gives both the length and the
    // heading below. Turns to opposite sides need centres at least two radii apart, otherwise
    // `squared` is negative and nothing joins them.
    const Vec2 between = (to.position + to.Right() * lastSide * radius) -
                         (from.position + from.Right() * firstSide * radius);
    const float sideways = (lastSide - firstSide) * radius;
    const float squared = glm::dot(between, between) - sideways * sideways;
    if (squared < 0) return std::nullopt;

    const float straight = gear * std::sqrt(squared);
    const float heading = std::atan2(between.x, between.y) - std::atan2(sideways, straight);
    const auto turn = [&](float change, float side) {
        float angle = WrapRadians(change * side * gear);
        // A turn can't go against its own side, so a right turn asked to change by -90 degrees
        // goes round 270. The small tolerance keeps a rounding error just below zero from becoming
        // a full circle.
        if (angle < -1e-3f) angle += fullTurn;
        return Arc{gear * std::max(angle, 0.f) * radius, side / radius};
    };
    return std::array{turn(heading - from.heading, firstSide), Arc{straight, 0},
                      turn(to.heading - heading, lastSide)};
}

/// A best-first search over short arcs that tries, from every pose it reaches, to join the goal
/// directly. It does well where its start is cramped and its goal lies in the open.
class Search {
public:
    /// With `backwardsInTime` the route found is going to be driven from its end to its start.
    Search(const Footprint& vehicle, ObstacleMap& obstacles, float clearance, bool backwardsInTime)
        : vehicle(vehicle),
          obstacles(obstacles),
          clearance(clearance),
          forwardGear(backwardsInTime ? -1.f : 1.f),
          radius(vehicle.turningRadius / plannedLock) {}

    // Once a route exists, at most 500 more poses are expanded to better it. `visited` and `best`
    // are not cleared here, so a Search is good for one Run.
    Route Run(const GroundPose& start, const GroundPose& target) {
        goal = target;
        nodes = {{start, {}, 0, -1}};
        open.emplace(0.f, 0);
        for (int left = maxExpansions; left > 0 && !open.empty(); --left) {
            const int index = open.top().second;
            open.pop();
            TryToFinish(index);
            if (best.Exists()) left = std::min(left, expansionsToImprove);
            Expand(index);
        }
        return best;
    }

private:
    struct Node {
        GroundPose pose;
        Arc arrival;
        float cost;
        int parent;
    };
    using Candidate = std::pair<float, int>;

    float Cost(const Arc& arc, const Arc& previous) const {
        // When searching backwards in time, `forwardGear` is -1, so an arc of negative length,
        // which will be driven forwards, gets the cheaper rate. A 1.2 m arc on the planned lock,
        // in reverse after going forwards, costs 1.2 * (1.6 + 0.25) + 9 = 11.22.
        const float perMetre = arc.length * forwardGear < 0 ? reverseCost : 1;
        return std::abs(arc.length) * (perMetre + steeringCost * std::abs(arc.curvature) * radius) +
               (arc.length * previous.length < 0 ? gearChangeCost : 0);
    }

    bool IsClear(const GroundPose& from, const Arc& arc) {
        const float steps = std::ceil(std::abs(arc.length) / checkSpacing);
        // Checks from the far end back, leaving out `from` itself, which the caller must already
        // know to fit. An arc of no length makes no steps, so it passes without dividing by zero.
        for (float step = steps; step > 0; --step) {
            const GroundPose pose = from.Advanced(arc.length * step / steps, arc.curvature);
            if (!obstacles.Fits(vehicle, pose, clearance)) return false;
        }
        return true;
    }

    bool IsClear(GroundPose pose, const std::array<Arc, 3>& arcs) {
        return std::all_of(arcs.begin(), arcs.end(), [&](const Arc& arc) {
            // `exchange` hands over the pose at which this arc starts and leaves its end for the
            // next one.
            return IsClear(std::exchange(pose, pose.Advanced(arc.length, arc.curvature)), arc);
        });
    }

    bool IsNew(const GroundPose& pose, bool reverse) {
        const auto bucket = [](float value, float size) {
            return static_cast<std::uint64_t>(std::lround(value / size)) & 0xFFFF;
        };
        // Packs x, y and heading into 16 bits each, with the gear in the lowest bit. The mask lets
        // negative buckets fit, and the gear keeps apart arrivals whose next move may differ in
        // price by a gear change.
        return visited
            .insert(bucket(pose.position.x, 0.6f) << 48 | bucket(pose.position.y, 0.6f) << 32 |
                    bucket(WrapRadians(pose.heading), 0.08f) << 16 | reverse)
            .second;
    }

    void Expand(int index) {
        // A copy, since `push_back` below may move the nodes in memory.
        const Node node = nodes[index];
        for (const float gear : {forwardGear, -forwardGear}) {
            for (const float side : {0.f, 1.f, -1.f}) {
                const Arc arc{gear * stepLength, side / radius};
                const GroundPose pose = node.pose.Advanced(arc.length, arc.curvature);
                const float cost = node.cost + Cost(arc, node.arrival);
                const float estimate = cost + glm::distance(pose.position, goal.position);
                // The straight distance never exceeds what is left to drive, so dropping poses by
                // `estimate` loses no better route. IsNew comes last because it claims the bucket:
                // a blocked arc must not shut out a later one that gets there freely.
                if (estimate >= best.cost || !IsClear(node.pose, arc) || !IsNew(pose, gear < 0)) {
                    continue;
                }
                open.emplace(estimate, static_cast<int>(nodes.size()));
                nodes.push_back({pose, arc, cost, index});
            }
        }
    }

    void TryToFinish(int index) {
        for (const float gear : {forwardGear, -forwardGear}) {
            for (const float firstSide : {1.f, -1.f}) {
                for (const float lastSide : {1.f, -1.f}) {
                    const auto arcs =
                        Join(nodes[index].pose, goal, radius, gear, firstSide, lastSide);
                    if (arcs) Consider(index, *arcs);
                }
            }
        }
    }

    void Consider(int index, const std::array<Arc, 3>& ending) {
        float cost = nodes[index].cost;
        Arc previous = nodes[index].arrival;
        for (const Arc& arc : ending) {
            // An empty arc must not become `previous`, or its zero length would hide a gear change
            // between the arrival and the next real arc.
            if (arc.length != 0) cost += Cost(arc, std::exchange(previous, arc));
        }
        if (cost >= best.cost || !IsClear(nodes[index].pose, ending)) return;

        best = {{ending.begin(), ending.end()}, cost};
        // Walks from the last node up to the start, whose parent is -1, putting each arc in front
        // of those already there.
        for (int at = index; nodes[at].parent >= 0; at = nodes[at].parent) {
            best.arcs.insert(best.arcs.begin(), nodes[at].arrival);
        }
    }

    const Footprint& vehicle;
    ObstacleMap& obstacles;
    float clearance;
    float forwardGear;
    float radius;

    GroundPose goal;
    std::vector<Node> nodes;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    std::unordered_set<std::uint64_t> visited;
    Route best;
};

// Driving the same arcs from end to start swaps the order and the gear but keeps the curvature.
Route Reversed(Route route) {
    std::reverse(route.arcs.begin(), route.arcs.end());
    for (Arc& arc : route.arcs) arc.length = -arc.length;
    return route;
}

Manoeuvre Trace(GroundPose pose, const std::vector<Arc>& arcs) {
    Manoeuvre legs;
    for (const Arc& arc : arcs) {
        if (std::abs(arc.length) < 1e-3f) continue;
        // A new leg begins with the pose where the last one ended, so the point of a gear change
        // is in both. Neighbouring arcs in the same gear share a leg.
        if (legs.empty() || legs.back().reverse != (arc.length < 0)) {
            legs.push_back({{{pose, arc.curvature}}, arc.length < 0});
        }
        const int steps = static_cast<int>(std::ceil(std::abs(arc.length) / pointSpacing));
        for (int step = 0; step < steps; ++step) {
            // Equal steps end exactly on the arc's length: 1.2 m becomes five of 0.24 m.
            pose = pose.Advanced(arc.length / static_cast<float>(steps), arc.curvature);
            legs.back().points.push_back({pose, arc.curvature});
        }
    }
    return legs;
}

}  // namespace

std::optional<Manoeuvre> PlanManoeuvre(const Footprint& vehicle, ObstacleMap& obstacles,
                                       const GroundPose& from, const GroundPose& to) {
    for (const float clearance : {0.55f, 0.25f, 0.f, -0.25f}) {
        // Both ends are tested here because the search checks poses along its arcs but not the one
        // it starts from. The first clearance that yields a route wins, even if a tighter one
        // would be shorter.
        if (!obstacles.Fits(vehicle, from, clearance) || !obstacles.Fits(vehicle, to, clearance)) {
            continue;
        }
        const Route outwards = Search(vehicle, obstacles, clearance, false).Run(from, to);
        const Route inwards = Reversed(Search(vehicle, obstacles, clearance, true).Run(to, from));
        const Route& route = outwards.cost < inwards.cost ? outwards : inwards;
        if (route.Exists()) return Trace(from, route.arcs);
    }
    return std::nullopt;
}

}  // namespace kerbside::playtest
