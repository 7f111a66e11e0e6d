#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Sprite;
class Text;

/// The menus' coin counter. It looks twice a second, so nobody has to tell it of a change.
class Coins : public Component {
public:
    Ref<Text> text;
    Ref<Image> bg;
    Asset<Sprite> normalSprite;
    bool separatedNumber = true;  ///< Groups the digits in threes.

    static void Describe(TypeInfo<Coins>& type);

    /// Groups the digits before the last ".", and logs each separator that it puts in.
    static std::string ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                         const std::string& targetSeparatedString);
    void FreashCoins();

    void OnStart() override;
};

}  // namespace kerbside
