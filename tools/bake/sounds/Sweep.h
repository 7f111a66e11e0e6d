#pragma once

#include <vector>

namespace kerbside::bake::sounds {

/// A positive quantity that is constant, or glides from point to point by equal ratios, which is
/// how pitch and brightness are heard to change evenly.
struct Sweep {
    struct Point {
        float time;  ///< Seconds.
        float value;
    };

    std::vector<Point> points;  ///< At least one, in order of time.

    static Sweep Constant(float value) { return {{{0, value}}}; }

    float At(float time) const;
};

}  // namespace kerbside::bake::sounds
