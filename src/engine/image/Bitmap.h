#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Colour.h"

namespace kerbside {

/// A colour in eight bits a channel, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Clamps each channel to 0..1.
Pixel ToPixel(const Colour& colour);
Colour ToColour(Pixel pixel);

/// A picture in memory. As everywhere on the screen, (0, 0) is the bottom left corner.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels[Index(x, y)]; }

    /// Row after row, from the bottom.
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Blends the four nearest pixels. The picture spans 0..1, and its edge pixels continue beyond.
    /// An empty picture is transparent.
    Colour Sample(float u, float v) const;

    /// Copies `source` with its corner at (x, y). What falls outside is left out.
    void Paste(const Bitmap& source, int x, int y);

    /// Swaps top and bottom.
    void Flip();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace kerbside
