#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Surface.h"

namespace kerbside {

/// The graphics card's copies of textures, with colour multiplied by alpha. Each is made when it
/// is first asked for and goes when its texture does.
class TextureStore {
public:
    /// A picture's place within a GL texture.
    struct Region {
        GLuint texture = 0;
        Rect area{{0, 0}, {1, 1}};
    };

    /// With a graphics card, the step from one reduced size of a texture to the next is smoothed.
    /// Without one that is slow, and the reduced sizes are made here: the rasteriser would compile
    /// a program to make them, which takes longer than the making.
    explicit TextureStore(bool software);

    /// Frees the copies of textures that have gone.
    void BeginFrame();

    /// For models: it repeats.
    GLuint ForScene(Texture& texture);
    /// For the overlay: small baked pictures share one atlas, as does plain white, for null.
    Region ForOverlay(Texture* texture);
    /// Decodes and readies side by side those of the baked textures that are not on the card yet,
    /// so that `ForScene` or `ForOverlay` has only to hand them over.
    void Prepare(std::vector<Texture*> textures, bool forOverlay);
    Surface& SurfaceOf(RenderTexture& texture);

private:
    /// A baked picture as it goes to the card, its full size followed by the reduced sizes that
    /// are made here.
    struct Ready {
        std::vector<Bitmap> levels;
        bool forAtlas = false;
    };

    struct Copy {
        std::weak_ptr<Texture> source;
        std::optional<Ready> ready;  ///< Until it goes to the card.
        std::optional<GlTexture> own;
        PixelSize ownSize;
        std::optional<Surface> surface;
        std::optional<Rect> atlasArea;
    };

    Copy& CopyOf(Texture& texture);
    GLuint Bind(Texture& texture, GLint wrap);
    /// The rows of a texture made at run time that have changed.
    static void Upload(Texture& texture);
    void ClearAtlas();
    /// Places a picture of the given size, from `AtlasLevels`.
    std::optional<Rect> Pack(const std::vector<Bitmap>& levels, PixelSize size);

    bool software;
    std::unordered_map<const Texture*, Copy> copies;

    GlTexture atlas;
    Rect white;
    int shelfBottom = 0, shelfTop = 0, shelfEnd = 0;
    bool atlasFull = false;
    int framesSinceClearing = 0;
};

}  // namespace kerbside
