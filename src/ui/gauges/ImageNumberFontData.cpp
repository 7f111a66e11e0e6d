/*
 * Turns a text into the pictures that spell it. Each character is looked up in three strings, and
 * its position there is the index of its picture in the list paired with that string, so a string
 * and its list must keep the same order. The text overload of GetSourceSprite finds the index and
 * the static overload reads the list, with a bounds check for lists shorter than their string.
 */
#include "ui/gauges/ImageNumberFontData.h"

#include "engine/scene/TypeInfo.h"
#include "ui/SpriteOrder.h"

namespace kerbside {

void ImageNumberFontChar::Describe(TypeInfo<ImageNumberFontChar>& type) {
    type.Field("source", &ImageNumberFontChar::source)
        .Field("minWidth", &ImageNumberFontChar::minWidth)
        .Field("minHeight", &ImageNumberFontChar::minHeight);
}

void ImageNumberFontData::Describe(TypeInfo<ImageNumberFontData>& type) {
    type.Field("numberSpriteArray", &ImageNumberFontData::numberSpriteArray)
        .Field("numberSpriteString", &ImageNumberFontData::numberSpriteString)
        .Field("dotSpriteArray", &ImageNumberFontData::dotSpriteArray)
        .Field("dotSpriteString", &ImageNumberFontData::dotSpriteString)
        .Field("dollarSpriteArray", &ImageNumberFontData::dollarSpriteArray)
        .Field("dollarSpriteString", &ImageNumberFontData::dollarSpriteString)
        .Field("temp", &ImageNumberFontData::temp)
        .Field("refreshSpriteArray", &ImageNumberFontData::refreshSpriteArray)
        .Field("numberSpriteWidthAndHeight", &ImageNumberFontData::numberSpriteWidthAndHeight)
        .Field("dotSpriteWidthAndHeight", &ImageNumberFontData::dotSpriteWidthAndHeight)
        .Field("dollarSpriteWidthAndHeight", &ImageNumberFontData::dollarSpriteWidthAndHeight)
        .Method("SortNumberSprite", &ImageNumberFontData::SortNumberSprite);
}

ImageNumberFontData::Sprites ImageNumberFontData::GetSourceSprite(
    std::string_view targetStr) const {
    Sprites sprites;
    // True means that the character is in the string, even when the list has no picture at that
    // index. A null entry is then added, so the result can hold nulls.
    const auto take = [&](char character, const std::string& characters, const Sprites& array) {
        const size_t index = characters.find(character);
        if (index == std::string::npos) return false;
        sprites.push_back(GetSourceSprite(array, static_cast<int>(index)));
        return true;
    };
    // The first string that has the character wins, in the order dot, dollar, number. With the
    // default strings "$1.5" gives dollar picture 0, number picture 1, dot picture 0 and number
    // picture 5.
    for (const char character : targetStr) {
        if (take(character, dotSpriteString, dotSpriteArray)) continue;
        if (take(character, dollarSpriteString, dollarSpriteArray)) continue;
        take(character, numberSpriteString, numberSpriteArray);
    }
    return sprites;
}

Asset<Sprite> ImageNumberFontData::GetSourceSprite(const Sprites& array, int targetCharIndex) {
    const bool isListed = targetCharIndex >= 0 && targetCharIndex < std::ssize(array);
    return isListed ? array[targetCharIndex] : nullptr;
}

// The digits are found by position, so the names must sort into the order of `numberSpriteString`.
void ImageNumberFontData::SortNumberSprite() {
    SortSpritesByName(numberSpriteArray);
}

}  // namespace kerbside
