#pragma once

#include "engine/render/Renderer.h"

namespace kerbside {

/// The halo around a lamp.
class Flare : public Renderer {
public:
    Colour colour;
    float size = 1.5f;       ///< Metres across.
    bool nightOnly = false;  ///< Shows only while the atmosphere is dark.

    static void Describe(TypeInfo<Flare>& type);

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, const DrawList::Sight& sight) override;

    float Strength() const;
};

}  // namespace kerbside
