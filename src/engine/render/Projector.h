#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kerbside {

/// Throws a picture along its object's forward axis onto level ground.
class Projector : public Renderer {
public:
    Asset<Sprite> sprite;  ///< None for a soft, round spot.
    Colour colour;
    float angle = 60;       ///< Degrees across the beam.
    float range = 20;       ///< Metres. The mark ends there if the ground is further.
    float groundLevel = 0;  ///< The ground's height in the world.
    bool additive = true;   ///< Light rather than paint.

    static void Describe(TypeInfo<Projector>& type);

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, const DrawList::Sight& sight) override;

    std::array<Vec3, 4> Corners() const;
};

}  // namespace kerbside
