#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A designer's note on one picture of a font.
struct ImageNumberFontChar {
    Asset<Sprite> source;
    int minWidth = 0;
    int minHeight = 0;

    static void Describe(TypeInfo<ImageNumberFontChar>& type);
};

/// The pictures of an ImageNumberFont. Each string names the characters of its list, in order.
class ImageNumberFontData : public Component {
public:
    using Sprites = std::vector<Asset<Sprite>>;

    Sprites numberSpriteArray;
    std::string numberSpriteString = "0123456789";
    Sprites dotSpriteArray;
    std::string dotSpriteString = ".";
    Sprites dollarSpriteArray;
    std::string dollarSpriteString = "$";

    // Designers' notes, which nothing reads.
    std::vector<ImageNumberFontChar> temp;
    bool refreshSpriteArray = true;
    Vec2 numberSpriteWidthAndHeight;
    Vec2 dotSpriteWidthAndHeight;
    Vec2 dollarSpriteWidthAndHeight;

    static void Describe(TypeInfo<ImageNumberFontData>& type);

    /// Leaves out characters that are in none of the strings.
    Sprites GetSourceSprite(std::string_view targetStr) const;
    /// None when the index is outside the list.
    static Asset<Sprite> GetSourceSprite(const Sprites& array, int targetCharIndex);

    /// A designer's operation: sorts the digits' pictures by name.
    void SortNumberSprite();
};

}  // namespace kerbside
