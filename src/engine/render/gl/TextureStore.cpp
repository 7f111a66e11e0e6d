/*
 * Turns textures into GL textures and keeps them in a map with one entry per texture. A frame
 * starts with BeginFrame, may Prepare many baked pictures at once, then asks for each through
 * ForScene or ForOverlay, which upload whatever the card still lacks. Small overlay pictures go
 * onto shelves of one atlas, others into a texture of their own through Bind. Decoding and
 * resizing may run on helper threads, but the GL calls stay on the calling one. A region in the
 * atlas holds only until the next clearing, so it must be asked for again each frame.
 */
#include "engine/render/gl/TextureStore.h"

#include <algorithm>
#include <utility>

#include "engine/base/SideBySide.h"

namespace kerbside {
namespace {

constexpr int atlasSide = 2048;
constexpr int atlasLevels = 3;
// With 3 levels this is 4 pixels, which become 2 at half size and 1 at a quarter.
constexpr int atlasMargin = 1 << (atlasLevels - 1);  // One pixel at the smallest size.
constexpr int largestPacked = 400;
constexpr int stripRows = 32;
constexpr int framesBetweenClearings = 600;

// Adding 127 rounds to the nearest step: channel 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    const auto scale = [&](int channel) {
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// Premultiplied, with its edge pixels repeated outward so that its neighbours never bleed in.
void FillWithMargin(const Bitmap& picture, Bitmap& padded) {
    for (int y = 0; y < padded.Height(); ++y) {
        const int row = std::clamp(y - atlasMargin, 0, picture.Height() - 1);
        for (int x = 0; x < padded.Width(); ++x) {
            const int column = std::clamp(x - atlasMargin, 0, picture.Width() - 1);
            padded.At(x, y) = Premultiplied(picture.At(column, row));
        }
    }
}

/// Half the size, rounded as a software rasteriser makes its reduced sizes, so that both give the
/// same picture: each pair of pixels across is averaged, then each pair of those up. The last row
/// or column of an odd size is left out.
void FillHalved(const Bitmap& picture, Bitmap& half) {
    const int width = picture.Width(), height = picture.Height();
    // Halves round up at both steps, so a single 1 among three 0s gives 1, then average(1, 0) = 1,
    // where one mean of all four would round to 0.
    const auto average = [](int a, int b) { return (a + b + 1) >> 1; };
    const auto blend = [&](Pixel a, Pixel b, Pixel c, Pixel d) {
        const auto channel = [&](std::uint8_t Pixel::*of) {
            return static_cast<std::uint8_t>(average(average(a.*of, b.*of), average(c.*of, d.*of)));
        };
        return Pixel{channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b),
                     channel(&Pixel::a)};
    };
    for (int y = 0; y < half.Height(); ++y) {
        // The clamp takes effect only for a side of 1 pixel, which is then averaged with itself.
        const int below = std::min(2 * y, height - 1), above = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            half.At(x, y) = blend(picture.At(left, below), picture.At(right, below),
                                  picture.At(left, above), picture.At(right, above));
        }
    }
}

// Adds a margin on both sides and rounds up to a multiple of the margin, so that both halvings
// come out even and every shelf position can be shifted down exactly. A side of 5 gives (5 + 11) /
// 4 * 4 = 16, then 8 and 4.
int PaddedSide(int side) {
    return (side + 3 * atlasMargin - 1) / atlasMargin * atlasMargin;
}

bool BelongsInAtlas(const Texture& texture) {
    return texture.IsBaked() && std::max(texture.Width(), texture.Height()) <= largestPacked;
}

// A picture's levels are made in two steps, so that the thread that keeps them can make room for
// them and other threads can fill them.

/// The full size with its margin, then each reduced size that the atlas holds.
std::vector<Bitmap> AtlasRoom(PixelSize size) {
    std::vector<Bitmap> levels;
    levels.emplace_back(PaddedSide(size.width), PaddedSide(size.height));
    while (levels.size() < atlasLevels) {
        levels.emplace_back(levels.back().Width() / 2, levels.back().Height() / 2);
    }
    return levels;
}

void FillAtlasLevels(const Bitmap& picture, std::vector<Bitmap>& levels) {
    FillWithMargin(picture, levels[0]);
    for (std::size_t level = 1; level < levels.size(); ++level) {
        FillHalved(levels[level - 1], levels[level]);
    }
}

/// With `allSizes`, each reduced size down to a single pixel follows the full one.
std::vector<Bitmap> OwnRoom(PixelSize size, bool allSizes) {
    std::vector<Bitmap> levels;
    levels.emplace_back(size.width, size.height);
    // A picture of 5 by 2 gives 5 by 2, 2 by 1 and 1 by 1. Without `allSizes` only the full size
    // is made, and Bind has the card make the others.
    while (allSizes && (levels.back().Width() > 1 || levels.back().Height() > 1)) {
        levels.emplace_back(std::max(1, levels.back().Width() / 2),
                            std::max(1, levels.back().Height() / 2));
    }
    return levels;
}

void FillOwnLevels(const Bitmap& picture, std::vector<Bitmap>& levels) {
    const std::span<const Pixel> pixels = picture.Pixels();
    std::transform(pixels.begin(), pixels.end(), levels[0].Pixels().begin(), Premultiplied);
    for (std::size_t level = 1; level < levels.size(); ++level) {
        FillHalved(levels[level - 1], levels[level]);
    }
}

std::vector<Bitmap> AtlasLevels(const Bitmap& picture) {
    std::vector<Bitmap> levels = AtlasRoom({picture.Width(), picture.Height()});
    FillAtlasLevels(picture, levels);
    return levels;
}

std::vector<Bitmap> OwnLevels(const Bitmap& picture, bool allSizes) {
    std::vector<Bitmap> levels = OwnRoom({picture.Width(), picture.Height()}, allSizes);
    FillOwnLevels(picture, levels);
    return levels;
}

}  // namespace

TextureStore::TextureStore(bool software) : software(software) {
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexStorage2D(GL_TEXTURE_2D, atlasLevels, GL_RGBA8, atlasSide, atlasSide);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_CLAMP_TO_EDGE);
    // Has to follow the allocation above, because it uploads the white square straight away.
    ClearAtlas();
}

void TextureStore::BeginFrame() {
    // This also frees the entry's own GL texture or surface. Its place in the atlas, if it had
    // one, is not reused until the atlas is cleared.
    std::erase_if(copies, [](const auto& entry) { return entry.second.source.expired(); });

    // Starting again makes room for what is shown now. Until then latecomers are drawn singly.
    if (++framesSinceClearing > framesBetweenClearings && atlasFull) ClearAtlas();
}

GLuint TextureStore::ForScene(Texture& texture) {
    return Bind(texture, GL_REPEAT);
}

TextureStore::Region TextureStore::ForOverlay(Texture* texture) {
    if (!texture) return {atlas, white};

    if (BelongsInAtlas(*texture)) {
        Copy& copy = CopyOf(*texture);
        // Once the atlas is full nothing more is packed, but pictures already in it go on being
        // drawn from it.
        if (!copy.atlasArea && !atlasFull) {
            copy.atlasArea =
                Pack(copy.ready && copy.ready->forAtlas ? std::move(copy.ready->levels)
                                                        : AtlasLevels(texture->Pixels()),
                     texture->Size());
            // The levels have been moved out, even if Pack found no room, so what is left must not
            // pass for ready work.
            copy.ready.reset();
            texture->pixels.reset();
        }
        if (copy.atlasArea) return {atlas, *copy.atlasArea};
    }
    return {Bind(*texture, GL_CLAMP_TO_EDGE)};
}

void TextureStore::Prepare(std::vector<Texture*> wanted, bool forOverlay) {
    // Sorting brings repeats together so that each texture is decoded once.
    std::ranges::sort(wanted);
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    struct Work {
        Texture* texture;
        Ready ready;
    };
    std::vector<Work> work;
    for (Texture* texture : wanted) {
        if (!texture || !texture->IsBaked()) continue;
        Copy& copy = CopyOf(*texture);
        // Only a guess at where the picture will end up, since the atlas may fill before it is
        // drawn. Levels made for the wrong place are then dropped, and the right ones made by
        // ForOverlay or Bind.
        const bool forAtlas = forOverlay && BelongsInAtlas(*texture) && !atlasFull;
        const bool isOnCard = forAtlas ? copy.atlasArea.has_value() : copy.own.has_value();
        if (!isOnCard && !copy.ready) work.push_back({texture, {.forAtlas = forAtlas}});
    }
    // One alone is made as well where it is drawn.
    if (work.size() < 2) return;

    // Memory that a helper thread takes stays with it when it is freed here, and it would pile up.
    for (Work& item : work) {
        item.ready.levels = item.ready.forAtlas ? AtlasRoom(item.texture->Size())
                                                : OwnRoom(item.texture->Size(), software);
    }
    // Chars rather than bools, because vector<bool> packs its elements into shared bytes and
    // threads writing neighbouring ones would race. Each thread touches only its own element here
    // and in `work`.
    std::vector<char> made(work.size(), false);
    SideBySide(work.size(), UsableCores(), [&](std::size_t i) {
        Work& item = work[i];
        // A damaged picture is left to be found where it is drawn, which says so.
        const auto picture = DecodeImage(item.texture->file);
        // The rooms were sized from what the texture states, so a picture of another size would
        // not fit them.
        if (!picture || picture->Width() != item.texture->Width() ||
            picture->Height() != item.texture->Height())
            return;
        (item.ready.forAtlas ? FillAtlasLevels : FillOwnLevels)(*picture, item.ready.levels);
        made[i] = true;
    });
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (made[i]) CopyOf(*work[i].texture).ready = std::move(work[i].ready);
    }
}

Surface& TextureStore::SurfaceOf(RenderTexture& texture) {
    Copy& copy = CopyOf(texture);
    if (!copy.surface) copy.surface.emplace(texture.Size());
    return *copy.surface;
}

TextureStore::Copy& TextureStore::CopyOf(Texture& texture) {
    Copy& copy = copies[&texture];
    // The key is an address, which a new texture may reuse after an old one has gone; the expired
    // pointer reveals that, and the stale copy is replaced. A fresh entry has an empty pointer and
    // is filled in by the same line. Textures must be owned by a shared_ptr, or their entry would
    // start anew at each call.
    if (copy.source.expired()) copy = {.source = texture.weak_from_this()};
    return copy;
}

GLuint TextureStore::Bind(Texture& texture, GLint wrap) {
    Copy& copy = CopyOf(texture);
    // A texture that is drawn into already lives on the card, so it is returned as it is, without
    // binding it or setting its sampling.
    if (copy.surface) return copy.surface->ColourTexture();

    // A change of size needs a new GL texture, and emplace frees the old one.
    if (!copy.own || copy.ownSize != texture.Size()) {
        copy.own.emplace();
        copy.ownSize = texture.Size();
        glBindTexture(GL_TEXTURE_2D, *copy.own);
        if (texture.IsBaked()) {
            // Whole, as it never changes.
            const std::vector<Bitmap> levels = copy.ready && !copy.ready->forAtlas
                                                   ? std::move(copy.ready->levels)
                                                   : OwnLevels(texture.Pixels(), software);
            for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
                const Bitmap& picture = levels[level];
                glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.Width(), picture.Height(), 0,
                             GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
            }
            if (!software) glGenerateMipmap(GL_TEXTURE_2D);
            copy.ready.reset();
            // The card now holds the picture, so the copy in main memory can go.
            texture.pixels.reset();
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
            // The storage above is still undefined, so every row is marked as changed and Upload
            // below fills it.
            texture.changedRows = {0, texture.Height()};
        }
    }
    glBindTexture(GL_TEXTURE_2D, *copy.own);
    if (texture.changedRows) Upload(texture);

    const GLint reduced = software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    // Set at every call, because the scene and the overlay may share a texture but wrap it
    // differently. Textures made at run time have only one level, and a mipmap filter would leave
    // them incomplete.
    SetSampling(texture.IsBaked() ? reduced : GL_LINEAR, wrap);
    return *copy.own;
}

void TextureStore::Upload(Texture& texture) {
    // Takes the rows and clears the mark in one step. The caller must have marked some rows and
    // bound the texture.
    const auto [first, end] = *std::exchange(texture.changedRows, std::nullopt);

    // In strips, so that a large picture needs no second copy of itself.
    const std::size_t width = texture.Width();
    std::vector<Pixel> strip(width * stripRows);
    // Rows 10 to 80, the end not included, go up as 10 to 42, 42 to 74 and 74 to 80; the last
    // strip uses only part of the buffer.
    for (int row = first; row < end; row += stripRows) {
        const int rows = std::min(stripRows, end - row);
        const auto source = texture.Pixels().Pixels().subspan(row * width, rows * width);
        std::transform(source.begin(), source.end(), strip.begin(), Premultiplied);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, texture.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        strip.data());
    }
}

void TextureStore::ClearAtlas() {
    // The pixels stay in the atlas and are simply overwritten later; forgetting the areas makes
    // each picture be packed again when next asked for.
    for (auto& [texture, copy] : copies) copy.atlasArea.reset();
    shelfBottom = shelfTop = shelfEnd = framesSinceClearing = 0;
    atlasFull = false;
    // An empty atlas has room for this, so the result can be used unchecked. The 4 by 4 square is
    // padded to 12 by 12, and its centre lies 6 pixels from each edge of the atlas.
    const Vec2 centre = Pack(AtlasLevels(Bitmap(4, 4, {255, 255, 255, 255})), {4, 4})->Centre();
    // Both corners are the same point, so any position within the region reads white.
    white = {centre, centre};
}

std::optional<Rect> TextureStore::Pack(const std::vector<Bitmap>& levels, PixelSize size) {
    const int width = levels[0].Width();
    const int height = levels[0].Height();
    // Pictures stand side by side on a shelf as tall as its tallest one. At 2000 across, one of
    // 108 would reach 2108, so it starts a new shelf on top.
    if (shelfEnd + width > atlasSide) {
        shelfBottom = shelfTop;
        shelfEnd = 0;
    }
    atlasFull = shelfBottom + height > atlasSide;
    if (atlasFull) return {};

    glBindTexture(GL_TEXTURE_2D, atlas);
    for (int level = 0; level < atlasLevels; ++level) {
        const Bitmap& picture = levels[level];
        // Positions are sums of padded sides, all multiples of 4, so the shifts lose nothing: 408
        // becomes 204 and 102.
        glTexSubImage2D(GL_TEXTURE_2D, level, shelfEnd >> level, shelfBottom >> level,
                        picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.Pixels().data());
    }

    const Vec2 corner(shelfEnd + atlasMargin, shelfBottom + atlasMargin);
    shelfEnd += width;
    shelfTop = std::max(shelfTop, shelfBottom + height);
    // The region leaves out the margin and is given in fractions of the atlas. A picture of 100 by
    // 50 placed at (12, 0) covers (16, 4) to (116, 54), each divided by 2048.
    return Rect{corner / Vec2(atlasSide),
                (corner + Vec2(size.width, size.height)) / Vec2(atlasSide)};
}

}  // namespace kerbside
