#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/Resources.h"
#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"

namespace kerbside {

/// A picture that can be drawn; make one with `std::make_shared`. It reaches the graphics card only
/// when it is first drawn, so a run that draws nothing needs none.
class Texture : public Resource, public std::enable_shared_from_this<Texture> {
public:
    /// For a picture made at run time, which may change: glyphs, a video's frames, a photograph.
    explicit Texture(Bitmap bitmap);
    /// From the bytes of a file that `MeasureImage` accepts, which are decoded when first needed.
    Texture(std::string file, PixelSize size);

    /// The baked picture art/NAME.png.
    static Asset<Texture> Load(const std::string& name);

    PixelSize Size() const { return size; }
    int Width() const { return size.width; }
    int Height() const { return size.height; }

    const Bitmap& Pixels() const;

    void Replace(Bitmap bitmap);
    /// Overwrites a region, whose bottom left corner is at (x, y).
    void Paste(const Bitmap& region, int x, int y);

    /// Whether it still is as it came from its file.
    bool IsBaked() const { return !file.empty(); }

protected:
    explicit Texture(PixelSize size) : size(size) {}

private:
    friend class TextureStore;

    PixelSize size;
    std::string file;
    mutable std::optional<Bitmap> pixels;
    std::optional<std::pair<int, int>> changedRows;  ///< First, and one past the last.
};

/// A texture that a camera draws into. Its pixels exist only on the graphics card.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(PixelSize{width, height}) {}
};

}  // namespace kerbside
