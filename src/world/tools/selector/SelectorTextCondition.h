#pragma once

#include "engine/base/Resources.h"
#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

class Font;

/// The typeface has one weight and no italics, so texts differ by what is drawn around the letters.
enum class FontStyle { Plain, Outline, Shadow, OutlineAndShadow };

/// Culls texts by their lettering.
class SelectorTextCondition : public SelectorCondition {
public:
    std::vector<Asset<Font>> exceptFonts;
    std::vector<Asset<Font>> expectFonts;
    std::vector<FontStyle> exceptFontsStyle;
    std::vector<FontStyle> expectFontsStyle;

    static void Describe(TypeInfo<SelectorTextCondition>& type);

    void Reset() override { ResetFor("Text"); }
    void CullResult() override;
};

}  // namespace kerbside
