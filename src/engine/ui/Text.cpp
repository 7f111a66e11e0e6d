/*
 * Breaks a text into lines, shrinks it until it fits its rectangle and paints it in layers.
 * `LayOut` does the fitting and keeps its result in `layout` and `shownSize` until one of the
 * conditions it was made for changes, so `Paint`, `Extent` and `ShownSize` can each call it first
 * at little cost. Positions and widths in `layout` are in fractions of the font size, and are
 * multiplied by `shownSize` wherever units are needed.
 */
#include "engine/ui/Text.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Typeface.h"

namespace kerbside {
namespace {

constexpr float shrinkStep = 0.96f;
constexpr float slack = 0.5f;  ///< Units by which a text may overflow and still count as fitting.

/// 0 for the first of three alignments, 1 for the last.
float Fraction(auto alignment) {
    // Relies on the order of the enumerators: the middle one is 1 and gives 0.5.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

void Text::Describe(TypeInfo<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("size", &Text::size)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("wrap", &Text::wrap)
        .Field("shrink", &Text::shrink)
        .Field("minSize", &Text::minSize)
        .Field("fitWidth", &Text::fitWidth)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("outline", &Text::outline)
        .Field("outlineColour", &Text::outlineColour)
        .Field("shadow", &Text::shadow)
        .Field("shadowColour", &Text::shadowColour)
        .Field("markup", &Text::markup);
}

void Text::PrepareFont() {
    if (const Asset<Font> font = Resources::Load<Font>(typefaceName)) font->PictureAsciiAhead();
}

void Text::FitToContent() {
    // `LayOut` ignores the rectangle's width when `fitWidth` is set, so the new width does not
    // change the layout it came from.
    if (fitWidth) RectOf(*this).SetSize(LayoutAxis::Horizontal, Extent().x);
}

std::string Text::ShownText() const {
    return markup ? WithoutMarkup(text) : text;
}

float Text::ShownSize() {
    LayOut();
    return shownSize;
}

Vec2 Text::Extent() {
    LayOut();
    return LaidOutExtent();
}

void Text::LayOut() {
    Vec2 room = RectOf(*this).Size();
    // A rectangle without width or height sets no limit that way.
    if (room.x <= 0 || fitWidth) room.x = TextLayout::unlimited;
    if (room.y <= 0) room.y = TextLayout::unlimited;
    // Without `shrink` this is the size itself, so the loop below ends after one pass.
    const float smallest = std::max(1.0f, shrink ? minSize : size);
    Conditions conditions{text, room + slack, size, smallest, lineSpacing, wrap, markup};
    if (conditions == laidOutFor) return;
    laidOutFor = std::move(conditions);

    if (!font) font = Resources::Load<Font>(typefaceName);
    if (!font) return;
    layout = TextLayout(text, markup);
    // `conditions` has been moved from, so the room is read from where it went. It includes the
    // slack.
    const Vec2 limit = laidOutFor.room;
    // Size 20 with a `minSize` of 18 tries 20, 19.2, about 18.4 and then 18, which is kept whether
    // it fits or not.
    for (shownSize = std::max(size, 1.0f);;
         shownSize = std::max(smallest, shownSize * shrinkStep)) {
        // Lines are broken again for each size, since a width of 200 holds 10 times the size at 20
        // but 12.5 times at 16.
        const bool wordsWhole =
            layout.BreakLines(*font, wrap ? limit.x / shownSize : TextLayout::unlimited);
        const bool fits = wordsWhole && glm::all(glm::lessThanEqual(LaidOutExtent(), limit));
        if (fits || shownSize <= smallest) break;
    }
}

Vec2 Text::LaidOutExtent() const {
    const float lineCount = std::max<float>(layout.Lines().size(), 1);
    // Three lines with a spacing of 1.2 at size 20 are (1 + 2 * 1.2) * 20 = 68 high. A text
    // without lines counts as one.
    return Vec2(layout.Width(), 1 + (lineCount - 1) * lineSpacing) * shownSize;
}

Vec2 Text::LineStart(const Rect& area, size_t line) const {
    const float height = LaidOutExtent().y;
    // y grows upwards, so alignment 0 puts the block at the bottom of the area and 1 at its top.
    const float top = area.min.y + height + (area.Height() - height) * Fraction(verticalAlign);
    // Capitals stand in the middle of their line, which is what looks centred on a button.
    const float drop = line * lineSpacing + (1 + font->CapHeight()) / 2;
    // Negative for a line that is too wide, which then sticks out evenly on both sides when
    // centred.
    const float spare = area.Width() - layout.Lines()[line].width * shownSize;
    return {area.min.x + spare * Fraction(align), top - drop * shownSize};
}

void Text::Paint(Painter& painter) {
    LayOut();
    if (!font) return;
    // Outline and shadow shrink with the letters: at 30 instead of 40 they have 0.75 of their set
    // size.
    const float shrunk = shownSize / std::max(size, 1.0f);
    // The outline may go as far as `fieldReach` allows at this size, less 0.6 of a pixel.
    const float widest = Font::fieldReach * shownSize - 0.6f / painter.PixelsPerUnit();
    const float spread = Clamp(outline * shrunk, 0, widest);
    const Colour fade = colours::white.WithAlpha(colour.a);

    // Later layers cover earlier ones, so the order is shadow, outline, letters, caret. The shadow
    // has the outline's spread too, and both fade with the text's own alpha.
    if (shadow != Vec2(0)) PaintLayer(painter, {shadowColour * fade, shadow * shrunk, spread});
    if (spread > 0) PaintLayer(painter, {outlineColour * fade, {}, spread});
    PaintLayer(painter, {.colour = colour, .takesMarkup = true});
    if (showsCaret) PaintCaret(painter);
}

void Text::PaintLayer(Painter& painter, const Layer& layer) const {
    std::shared_ptr<Texture> sheet;
    std::vector<Painter::Patch> patches;
    // Also called with no patches, before the first glyph and at the end of a text that has none.
    const auto flush = [&] {
        painter.DrawGlyphs(sheet, patches, 2 * Font::fieldReach * shownSize, layer.spread);
        patches.clear();
    };

    for (size_t i = 0; i < layout.Lines().size(); ++i) {
        const TextLayout::Line& line = layout.Lines()[i];
        const Vec2 start = LineStart(painter.Area(), i) + layer.offset;
        for (size_t k = line.first; k < line.end; ++k) {
            const TextLayout::Character& character = layout.Characters()[k];
            const Font::Glyph& glyph = font->Picture(character.code);
            // Nothing to draw, and the characters after it keep their place because `x` comes from
            // the layout.
            if (!glyph.texture) continue;
            // Patches are gathered for one texture at a time, so a change of texture draws those
            // so far.
            if (glyph.texture != sheet) {
                flush();
                sheet = glyph.texture;
            }
            const Vec2 pen = start + Vec2(character.x * shownSize, 0);
            // Colours from markup apply to the letters alone; shadow and outline keep their own.
            const bool isMarked = layer.takesMarkup && character.colour;
            patches.push_back(
                {{pen + glyph.area.min * shownSize, pen + glyph.area.max * shownSize},
                 glyph.uv,
                 isMarked ? *character.colour * colours::white.WithAlpha(colour.a) : layer.colour});
        }
    }
    flush();
}

void Text::PaintCaret(Painter& painter) const {
    const Vec2 end = LineStart(painter.Area(), layout.Lines().size() - 1) +
                     Vec2(layout.Lines().back().width * shownSize, 0);
    // At size 20 the bar is 1.6 wide and 20 high, and starts 0.8 after the last line's end.
    const Painter::Patch bar{
        .area = {end + Vec2(0.04f, -0.15f) * shownSize, end + Vec2(0.12f, 0.85f) * shownSize},
        .colour = colour};
    painter.Draw(nullptr, {&bar, 1});
}

}  // namespace kerbside
