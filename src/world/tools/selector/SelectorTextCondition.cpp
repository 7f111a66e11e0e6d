/*
 * Filters texts by font and then by the style that their outline and shadow amount to.
 */
#include "world/tools/selector/SelectorTextCondition.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Typeface.h"

namespace kerbside {
namespace {

// The answer depends on the font alone, so an entry named as typefaceName matches every text:
// excepted, it drops them all.
bool IsSetIn(const Text& /*text*/, const Asset<Font>& font) {
    return font && font->Name() == typefaceName;
}

// Exactly one style fits a text. With an outline of 0 and a shadow of (1, -1) that is Shadow; with
// an outline of 2 as well it is OutlineAndShadow, and an entry of Outline no longer matches.
bool HasStyle(const Text& text, FontStyle style) {
    const bool hasShadow = text.shadow != Vec2();
    if (text.outline > 0) {
        return style == (hasShadow ? FontStyle::OutlineAndShadow : FontStyle::Outline);
    }
    return style == (hasShadow ? FontStyle::Shadow : FontStyle::Plain);
}

}  // namespace

void SelectorTextCondition::Describe(TypeInfo<SelectorTextCondition>& type) {
    using Self = SelectorTextCondition;
    type.Base<SelectorCondition>()
        .Field("exceptFonts", &Self::exceptFonts)
        .Field("expectFonts", &Self::expectFonts)
        .Field("exceptFontsStyle", &Self::exceptFontsStyle)
        .Field("expectFontsStyle", &Self::expectFontsStyle);
}

void SelectorTextCondition::CullResult() {
    CullByLists<Text>(exceptFonts, expectFonts, IsSetIn);
    CullByLists<Text>(exceptFontsStyle, expectFontsStyle, HasStyle);
}

}  // namespace kerbside
