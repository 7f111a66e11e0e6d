#pragma once

#include <string>

#include "engine/base/Resources.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace kerbside {

/// UTF-8 text in the game's typeface. An axis on which its rectangle has no size sets no limit.
class Text : public Graphic {
public:
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Bottom, Middle, Top };

    std::string text;
    float size = 32;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    bool shrink = true;  ///< Gets smaller, down to `minSize`, rather than overflow.
    float minSize = 12;
    bool fitWidth = false;     ///< Makes its rectangle as wide as its longest line.
    float lineSpacing = 1.2f;  ///< In multiples of the size.
    float outline = 0;         ///< Its width, up to about a sixth of the size.
    Colour outlineColour = Colour::Hex(0x1F2A44);
    Vec2 shadow;  ///< Its offset; there is none at zero.
    Colour shadowColour = colours::black.WithAlpha(0.35f);
    bool markup = false;  ///< See TextLayout. Never switch it on for text from outside.

    bool showsCaret = false;  ///< After the last character.

    Text() { takesHits = false; }
    static void Describe(TypeInfo<Text>& type);

    /// Starts picturing the common letters on other threads, which would otherwise hold up the
    /// first frame that has any while they were made.
    static void PrepareFont();

    void OnLateFrame() override { FitToContent(); }
    void FitToContent() override;
    void Paint(Painter& painter) override;

    /// Without any markup.
    std::string ShownText() const;
    /// After shrinking.
    float ShownSize();
    /// The room that its lines take up.
    Vec2 Extent();

private:
    /// All that the layout depends on.
    struct Conditions {
        std::string text;
        Vec2 room;
        float size = 0;
        float minSize = 0;
        float lineSpacing = 0;
        bool wrap = false;
        bool markup = false;

        bool operator==(const Conditions&) const = default;
    };

    /// One of shadow, outline and letters. Each is drawn whole, so that no letter's outline covers
    /// its neighbour.
    struct Layer {
        Colour colour;
        Vec2 offset;
        float spread = 0;
        bool takesMarkup = false;
    };

    void LayOut();
    Vec2 LaidOutExtent() const;
    Vec2 LineStart(const Rect& area, size_t line) const;
    void PaintLayer(Painter& painter, const Layer& layer) const;
    void PaintCaret(Painter& painter) const;

    Asset<Font> font;
    Conditions laidOutFor;
    TextLayout layout;
    float shownSize = 0;
};

}  // namespace kerbside
