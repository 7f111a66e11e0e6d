#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Resources.h"
#include "engine/base/SideBySide.h"
#include "engine/math/Rect.h"

struct stbtt_fontinfo;

namespace kerbside {

class Texture;

/// A typeface from assets/fonts, emboldened, and pictured as distance fields so that it is sharp at
/// any size. Lengths are in ems. A character that the face lacks stands as '?'.
class Font : public Resource {
public:
    struct Glyph {
        std::shared_ptr<Texture> texture;  ///< None for a blank.
        Rect uv;
        Rect area;  ///< From the pen's place on the baseline.
    };

    /// How far from a glyph's edge its field reaches; alpha falls from 0.5 to 0 over that distance.
    static constexpr float fieldReach = 0.18f;

    static Asset<Font> Load(const std::string& name);

    /// Throws ContentError unless `fileBytes` is a whole TrueType font.
    explicit Font(std::string fileBytes);
    ~Font() override;

    float CapHeight() const { return capHeight; }
    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);

    /// Pictures are made on first use; measuring needs none.
    const Glyph& Picture(char32_t code);
    /// Starts making the pictures of the ASCII characters on other threads. The first call of
    /// `Picture` waits for them.
    void PictureAsciiAhead();

private:
    /// The pictures of a run of characters, which share one texture.
    struct Sheet;

    int IndexOf(char32_t code) const;
    /// Reads nothing but the face, so it can run on any thread. It works on `threads` at once,
    /// its own among them.
    static std::shared_ptr<const Sheet> MakeSheet(const stbtt_fontinfo& face, float emsPerUnit,
                                                  char32_t first, char32_t end, unsigned threads);
    void Keep(const Sheet& sheet);

    std::string bytes;
    std::unique_ptr<stbtt_fontinfo> face;
    float emsPerUnit = 0;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::shared_ptr<const Sheet> asciiSheet;  ///< Made by `asciiAhead`.
    /// Last, so that it is waited for before the face goes.
    Errand asciiAhead;
};

}  // namespace kerbside
