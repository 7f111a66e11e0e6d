#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ScrollBar;
class Text;

/// A log of coloured lines in a text that grows with them. It breaks lines by counting characters,
/// so the text should have `markup` on, and `wrap` and `shrink` off.
class ScrollableText : public Component {
public:
    Ref<Text> textCompoment;
    Ref<ScrollBar> scrollbar;  ///< Optional.
    int pageCount = 10;        ///< The text is at least so many lines high.
    Vec2 fontSizeScale{1};     ///< A character's width and a line's height, in font sizes.
    std::string colorFormat = "<color={0}>{1}</color>";

    std::vector<std::string> messages;    ///< Every line, as it is shown, oldest first.
    std::vector<std::string> nowMessage;  ///< The lines of the latest message.
    Vec2 rectSize;
    int widthCharLimit = 0;  ///< Below 1, lines are not broken.
    int heightLineCountLimit = 2;

    static void Describe(TypeInfo<ScrollableText>& type);

    void OnStart() override { ClearMessage(); }
    void OnFrame() override { CaculateLimitValues(); }

    void Append(const std::string& message) { Append(message, colours::white); }
    void Append(const std::string& messageStr, Colour targetColor);
    void ClearMessage();

    float GetTargetHeight(int count) const;
    /// What the latest message added to the text.
    std::string GetAddShowMessage() const;
    /// "#RRGGBBAA".
    static std::string GetColorHexString(Colour targetColor);
    static std::string TenToHex(uint8_t target);

private:
    static std::string GetStringLine(std::string_view current, bool addTab);

    void CaculateLimitValues();
    std::vector<std::string> splitMessage(const std::string& sourceStr, Colour targetColor) const;
    void FitHeight();
};

}  // namespace kerbside
