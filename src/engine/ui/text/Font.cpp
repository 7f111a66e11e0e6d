/*
 * Turns a TrueType face into measurements and distance field pictures, both made on demand and
 * cached by character. `Advance` and `Kerning` read the face's metrics alone. `Picture` makes a
 * whole sheet of neighbouring characters at a time: `MakeSheet` computes the fields side by side
 * and packs them into a texture, and `Keep` then records where each glyph lies.
 * `PictureAsciiAhead` runs the first of these steps early, and its result reaches the glyph cache
 * in the next call of `Picture`.
 */
#include "engine/ui/text/Font.h"

#include <utility>
#include <vector>

#include <stb_truetype.h>

#include "engine/base/Files.h"
#include "engine/base/SideBySide.h"
#include "engine/base/Value.h"
#include "engine/image/Bitmap.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/FontFile.h"

namespace kerbside {
namespace {

constexpr float embolden = 0.02f;  ///< Ems added all round each glyph.
constexpr float pixelsPerEm = 64;
constexpr int sheetWidth = 1024;

// ASCII shares one sheet. The rest come in small runs, so that an accent costs little.
constexpr char32_t asciiEnd = 128;
constexpr char32_t runLength = 16;

struct Field {
    char32_t code = 0;
    Bitmap bitmap;
    Vec2 offset;       ///< Of the bitmap's corner from the pen, in pixels.
    glm::ivec2 place;  ///< On the sheet.
};

Field MakeField(const stbtt_fontinfo& face, float emsPerUnit, char32_t code) {
    // Half the alpha range is spread over the reach: 0.18 ems are 11.52 pixels, so alpha changes
    // by about 11 per pixel.
    const float alphaPerPixel = 127.5f / (Font::fieldReach * pixelsPerEm);
    // Raising the value at the true edge moves the middle value outwards, which emboldens the
    // glyph: 0.02 ems are 1.28 pixels, which gives 142, so alpha is down to 128 only 1.28 pixels
    // outside the outline.
    const auto alphaAtEdge = static_cast<uint8_t>(128 + embolden * pixelsPerEm * alphaPerPixel);
    // Room for the field to fade out beyond the emboldened edge: 0.2 * 64 = 12.8, so 13 pixels.
    const int padding = static_cast<int>(std::ceil((Font::fieldReach + embolden) * pixelsPerEm));
    int width = 0, height = 0, left = 0, top = 0;
    uint8_t* alphas =
        stbtt_GetCodepointSDF(&face, emsPerUnit * pixelsPerEm, static_cast<int>(code), padding,
                              alphaAtEdge, alphaPerPixel, &width, &height, &left, &top);
    // A character without an outline, such as a space, keeps an empty bitmap, which `Keep` records
    // as a glyph with no texture.
    if (!alphas) return {code};

    // The library measures `top` downwards from the baseline, and offsets here go up to the
    // bitmap's bottom: a top of -50 and a height of 60 give -10, which is 10 pixels below the
    // baseline.
    Field field{code, Bitmap(width, height), Vec2(left, -top - height)};
    std::transform(alphas, alphas + width * height, field.bitmap.Pixels().begin(),
                   [](uint8_t alpha) {
                       return Pixel{255, 255, 255, alpha};
                   });
    field.bitmap.Flip();
    stbtt_FreeSDF(alphas, nullptr);
    return field;
}

/// Places the fields in rows, and returns the sheet that holds them.
Bitmap Pack(std::vector<Field>& fields) {
    glm::ivec2 pen;
    // Starts at 1 so that a sheet of blanks alone still has a row of pixels.
    int height = 1;
    for (Field& field : fields) {
        // A full row is followed by one that starts above the tallest field so far, so rows cannot
        // overlap.
        if (pen.x + field.bitmap.Width() > sheetWidth) pen = {0, height};
        field.place = pen;
        pen.x += field.bitmap.Width();
        height = std::max(height, pen.y + field.bitmap.Height());
    }
    Bitmap sheet(sheetWidth, height, {255, 255, 255, 0});
    for (const Field& field : fields) sheet.Paste(field.bitmap, field.place.x, field.place.y);
    return sheet;
}

}  // namespace

struct Font::Sheet {
    std::vector<Field> fields;
    std::shared_ptr<Texture> texture;
};

// Gives null if there is no such file. One that cannot be read counts as empty, which the
// constructor refuses, and the error then gains the path.
Asset<Font> Font::Load(const std::string& name) {
    const auto path = Resources::Locate("fonts/" + name + ".ttf");
    if (!path) return nullptr;
    try {
        return std::make_shared<Font>(files::Read(*path).value_or(""));
    } catch (const ContentError& error) {
        throw ContentError::InFile(path->string(), error.what());
    }
}

Font::Font(std::string fileBytes)
    : bytes(std::move(fileBytes)), face(std::make_unique<stbtt_fontinfo>()) {
    // The face keeps pointing into `bytes` rather than copying them, so they must stay unchanged
    // for as long as it is used.
    if (!IsWholeFontFile(bytes) ||
        !stbtt_InitFont(face.get(), reinterpret_cast<const uint8_t*>(bytes.data()), 0)) {
        throw ContentError({}, "not a TrueType font, or a damaged one");
    }
    emsPerUnit = stbtt_ScaleForMappingEmToPixels(face.get(), 1);
    int top = 0;
    stbtt_GetCodepointBox(face.get(), 'H', nullptr, nullptr, nullptr, &top);
    capHeight = top * emsPerUnit;
}

// Defined here, where `stbtt_fontinfo` is complete, as deleting the face requires.
Font::~Font() = default;

void Font::PictureAsciiAhead() {
    // A picture of 'A' stands for the whole ASCII sheet, which is kept in one go.
    if (asciiAhead.IsPending() || glyphs.contains('A')) return;
    // One core is left for the calling thread. The errand writes `asciiSheet` and leaves the
    // caches alone, so measuring can go on meanwhile.
    asciiAhead = Errand([this, threads = std::max(1u, UsableCores() - 1)] {
        asciiSheet = MakeSheet(*face, emsPerUnit, 0, asciiEnd, threads);
    });
}

float Font::Advance(char32_t code) {
    const auto [known, isNew] = advances.try_emplace(code);
    if (isNew) {
        int units = 0;
        stbtt_GetGlyphHMetrics(face.get(), IndexOf(code), &units, nullptr);
        // Emboldening widens the glyph, so the pen moves on by as much more. `Keep` shifts the
        // picture by half of that, to share it between both sides.
        known->second = units * emsPerUnit + embolden;
    }
    return known->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [known, isNew] = kernings.try_emplace({left, right});
    if (isNew) {
        known->second =
            stbtt_GetGlyphKernAdvance(face.get(), IndexOf(left), IndexOf(right)) * emsPerUnit;
    }
    return known->second;
}

const Font::Glyph& Font::Picture(char32_t code) {
    // This comes before the search, or the ASCII sheet would be made a second time.
    if (asciiAhead.IsPending()) {
        asciiAhead.Finish();
        Keep(*std::exchange(asciiSheet, nullptr));
    }
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    // Characters that the face lacks share the index of '?', and so its picture too, rather than
    // each asking for a sheet.
    if (IndexOf(code) == IndexOf('?')) code = '?';
    if (!glyphs.contains(code)) {
        // The run is the block of 16 around the character: 233 gives 233 - 9 = 224, so 224 to 239
        // are made together.
        const char32_t first = code < asciiEnd ? 0 : code - code % runLength;
        Keep(*MakeSheet(*face, emsPerUnit, first, code < asciiEnd ? asciiEnd : first + runLength,
                        UsableCores()));
    }
    // References into this map stay valid as it grows, so a caller may hold one glyph while asking
    // for the next.
    return glyphs[code];
}

int Font::IndexOf(char32_t code) const {
    const int index = stbtt_FindGlyphIndex(face.get(), static_cast<int>(code));
    // The library gives 0 for a character that the face lacks.
    return index != 0 ? index : stbtt_FindGlyphIndex(face.get(), '?');
}

std::shared_ptr<const Font::Sheet> Font::MakeSheet(const stbtt_fontinfo& face, float emsPerUnit,
                                                   char32_t first, char32_t end, unsigned threads) {
    auto sheet = std::make_shared<Sheet>();
    std::vector<Field>& fields = sheet->fields;
    for (char32_t code = first; code < end; ++code) {
        if (stbtt_FindGlyphIndex(&face, static_cast<int>(code)) != 0) fields.push_back({code});
    }
    // Making the fields is much of the work of a launch, and each field is made on its own.
    SideBySide(fields.size(), std::min<size_t>(threads, 1 + fields.size() / 8),
               [&](size_t i) { fields[i] = MakeField(face, emsPerUnit, fields[i].code); });
    sheet->texture = std::make_shared<Texture>(Pack(fields));
    return sheet;
}

void Font::Keep(const Sheet& sheet) {
    const Vec2 sheetSize(sheet.texture->Width(), sheet.texture->Height());
    for (const Field& field : sheet.fields) {
        const Vec2 size(field.bitmap.Width(), field.bitmap.Height());
        const Vec2 corner = field.offset / pixelsPerEm + Vec2(embolden / 2, 0);
        glyphs[field.code] = {
            .texture = field.bitmap.Empty() ? nullptr : sheet.texture,
            .uv = {Vec2(field.place) / sheetSize, (Vec2(field.place) + size) / sheetSize},
            .area = {corner, corner + size / pixelsPerEm}};
    }
}

}  // namespace kerbside
