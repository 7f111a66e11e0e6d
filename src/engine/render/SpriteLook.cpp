/*
 * Chooses the texture and blending for a sprite, with a generated spot in place of a missing one.
 * The look gets a bare pointer, so the texture must outlive it.
 */
#include "engine/render/SpriteLook.h"

#include "engine/base/PerRun.h"
#include "engine/render/Sprite.h"

namespace kerbside {
namespace {

struct SoftSpot {
    static constexpr int side = 64;

    SoftSpot() {
        Bitmap picture(side, side);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Maps pixels 0 to 63 onto -1 to 1. The corners lie beyond the circle and clamp to
                // 0.
                const float inside = Clamp01(1 - Length(Vec2(x, y) * (2.0f / (side - 1)) - 1.0f));
                // Eases the alpha out towards the rim: halfway, 0.5 becomes 0.375.
                picture.At(x, y) =
                    ToPixel(colours::white.WithAlpha(inside * inside * (2 - inside)));
            }
        }
        texture = std::make_shared<Texture>(std::move(picture));
    }

    Asset<Texture> texture;
};

}  // namespace

Look SpriteLook(const Asset<Sprite>& sprite, bool additive) {
    return {.texture = (sprite ? sprite->texture : PerRun<SoftSpot>().texture).get(),
            .blend = additive ? Look::Blend::Additive : Look::Blend::Alpha};
}

}  // namespace kerbside
