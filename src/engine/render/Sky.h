#pragma once

#include "engine/math/Vector.h"

namespace kerbside {

class Atmosphere;
class Camera;
class DrawList;

/// Whether `camera` shows the sky of the current atmosphere behind everything else.
bool ShowsSky(const Camera& camera);

/// Adds the dome, the sun or the moon, the stars and the clouds. `radius` is any distance that the
/// camera can see at.
void DrawSky(DrawList& list, const Atmosphere& atmosphere, Vec3 toSun, float radius);

}  // namespace kerbside
