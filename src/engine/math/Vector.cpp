/*
 * Holds the vector helpers that step towards a point and measure angles.
 */
#include "engine/math/Vector.h"

namespace kerbside {

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalised(to - from) * maxStep;
}

float Angle(Vec3 a, Vec3 b) {
    if (Length(a) == 0 || Length(b) == 0) return 0;
    // Needs no unit vectors, as both arguments scale by the same lengths.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
    return Angle(from, to) * Sign(Dot(about, Cross(from, to)));
}

}  // namespace kerbside
