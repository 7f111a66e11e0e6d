#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace kerbside {

/// An unlit picture in its object's XY plane. It shows from both sides, and reads the right way
/// round when looked at along the object's forward axis.
class SpriteRenderer : public Renderer {
public:
    Asset<Sprite> sprite;  ///< None for a soft, round spot.
    Colour colour;
    Vec2 size{1};  ///< Metres.
    bool additive = false;
    bool facesCamera = false;

    static void Describe(TypeInfo<SpriteRenderer>& type);

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list, const DrawList::Sight& sight) override;
};

}  // namespace kerbside
