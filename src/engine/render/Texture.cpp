/*
 * Holds a picture as file bytes until its pixels are needed, then as both until it is changed.
 * Replace and Paste drop the bytes, which ends its baked state, and record the changed rows.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace kerbside {

Texture::Texture(Bitmap bitmap) {
    Replace(std::move(bitmap));
}

Texture::Texture(std::string file, PixelSize size) : size(size), file(std::move(file)) {}

Asset<Texture> Texture::Load(const std::string& name) {
    const auto path = Resources::Locate("art/" + name + ".png");
    if (!path) return nullptr;
    auto file = files::Read(*path);
    const auto size = file ? MeasureImage(*file) : std::nullopt;
    if (!size) throw ContentError::InFile(path->string(), "not a picture that can be read");
    return std::make_shared<Texture>(std::move(*file), *size);
}

// Decodes once and keeps the result. A damaged picture becomes a new bitmap of the measured size,
// so callers still get pixels.
const Bitmap& Texture::Pixels() const {
    if (!pixels && IsBaked()) {
        pixels = DecodeImage(file);
        if (!pixels) Log::Fault("The picture {} is damaged", Name());
    }
    if (!pixels) pixels.emplace(size.width, size.height);
    return *pixels;
}

void Texture::Replace(Bitmap bitmap) {
    size = {bitmap.Width(), bitmap.Height()};
    pixels = std::move(bitmap);
    file.clear();
    changedRows = {0, size.height};
}

void Texture::Paste(const Bitmap& region, int x, int y) {
    // Must come before the bytes are cleared, since they may be the only source of the pixels
    // around the region.
    Pixels();
    file.clear();
    pixels->Paste(region, x, y);

    // With no earlier change the range starts inside out, so the region's rows replace it.
    // Otherwise both are covered: rows 20 to 30 and a paste of 10 to 15 give 10 to 30.
    const auto [first, end] = changedRows.value_or(std::pair(size.height, 0));
    changedRows = {std::min(first, std::max(y, 0)),
                   std::max(end, std::min(y + region.Height(), size.height))};
}

}  // namespace kerbside
