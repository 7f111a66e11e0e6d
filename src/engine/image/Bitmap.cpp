/*
 * Converts between byte and float colours and samples, pastes and flips pictures held as one run
 * of rows from the bottom up. `At` does no range check, so the methods here clip or clamp their
 * coordinates before they use it.
 */
#include "engine/image/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

Pixel ToPixel(const Colour& colour) {
    return {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
}

Colour ToColour(Pixel pixel) {
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<std::size_t>(this->width) * this->height, fill) {}

Colour Bitmap::Sample(float u, float v) const {
    if (Empty()) return {0, 0, 0, 0};

    // fmin and fmax, unlike clamp, also turn "not a number" into a place in the picture.
    const float x = std::fmin(std::fmax(u * width - 0.5f, 0.0f), width - 1.0f);
    const float y = std::fmin(std::fmax(v * height - 0.5f, 0.0f), height - 1.0f);
    // Pixel centres lie half a pixel in: at a width of 4, u = 0.5 gives x = 1.5, an even blend of
    // columns 1 and 2. On the last column `right` equals `left`.
    const int left = static_cast<int>(x);
    const int bottom = static_cast<int>(y);
    const int right = std::min(left + 1, width - 1);
    const int top = std::min(bottom + 1, height - 1);
    const auto alongRow = [&](int row) {
        return Lerp(ToColour(At(left, row)), ToColour(At(right, row)), x - left);
    };
    return Lerp(alongRow(bottom), alongRow(top), y - bottom);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    // Pasting a source 5 wide at x = -2 fills columns 0 to 2, read from source column 2 onward.
    const int right = std::min(x + source.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(&source.pixels[source.Index(left - x, row - y)], right - left, &At(left, row));
    }
}

void Bitmap::Flip() {
    // A picture 0 wide can still have a height, and the loop would then index pixels that do not
    // exist.
    if (Empty()) return;
    // Stops at half the height, or the rows would be swapped back; the middle row of an odd height
    // stays put.
    for (int row = 0; row < height / 2; ++row) {
        std::swap_ranges(&At(0, row), &At(0, row) + width, &At(0, height - 1 - row));
    }
}

}  // namespace kerbside
