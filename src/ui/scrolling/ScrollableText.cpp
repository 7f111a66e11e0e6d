/*
 * Breaks each message into coloured lines, adds them to a growing text and sizes that text to hold
 * them. Append goes through splitMessage, the stored lines, FitHeight and then the text itself.
 * CaculateLimitValues renews the character limit every frame, and a new limit affects only later
 * messages, since stored lines are not broken again. ClearMessage also runs at the start, so
 * anything appended before then is dropped.
 */
#include "ui/scrolling/ScrollableText.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace kerbside {

void ScrollableText::Describe(TypeInfo<ScrollableText>& type) {
    type.Field("textCompoment", &ScrollableText::textCompoment)
        .Field("scrollbar", &ScrollableText::scrollbar)
        .Field("pageCount", &ScrollableText::pageCount)
        .Field("fontSizeScale", &ScrollableText::fontSizeScale)
        .Field("colorFormat", &ScrollableText::colorFormat)
        .Property("messages", &ScrollableText::messages)
        .Property("nowMessage", &ScrollableText::nowMessage)
        .Property("rectSize", &ScrollableText::rectSize)
        .Property("widthCharLimit", &ScrollableText::widthCharLimit)
        .Property("heightLineCountLimit", &ScrollableText::heightLineCountLimit)
        .Method("Append", Overload<const std::string&>(&ScrollableText::Append))
        .Method("ClearMessage", &ScrollableText::ClearMessage)
        .Method("CaculateLimitValues", &ScrollableText::CaculateLimitValues);
}

void ScrollableText::Append(const std::string& messageStr, Colour targetColor) {
    nowMessage = splitMessage(messageStr, targetColor);
    // The stored lines must grow before FitHeight, which counts them.
    messages.insert(messages.end(), nowMessage.begin(), nowMessage.end());
    FitHeight();
    textCompoment->text += GetAddShowMessage();
}

void ScrollableText::ClearMessage() {
    if (scrollbar) scrollbar->SetValue(1);
    messages.clear();
    nowMessage.clear();
    textCompoment->text.clear();
    FitHeight();
}

float ScrollableText::GetTargetHeight(int count) const {
    return fontSizeScale.y * textCompoment->size * count;
}

std::string ScrollableText::GetAddShowMessage() const {
    return "\n" + Join(nowMessage, "\n");
}

std::string ScrollableText::GetColorHexString(Colour targetColor) {
    std::string text = "#";
    for (const float channel : {targetColor.r, targetColor.g, targetColor.b, targetColor.a}) {
        text += TenToHex(ToByte(channel));
    }
    return text;
}

std::string ScrollableText::TenToHex(uint8_t target) {
    // Always two digits, so 10 becomes "0A"; a single digit would shift the channels after it.
    return fmt::format("{:02X}", target);
}

std::string ScrollableText::GetStringLine(std::string_view current, bool addTab) {
    return fmt::format("{}{}", addTab ? "    " : "", current);
}

void ScrollableText::CaculateLimitValues() {
    rectSize = RectOf(*textCompoment).Size();
    // The lower bound of 1 keeps a zero font size or scale from dividing by zero. Fractions are
    // cut off: a width of 405 with characters 10 wide gives 40.
    const glm::ivec2 limits(rectSize / glm::max(fontSizeScale * textCompoment->size, 1.0f));
    widthCharLimit = limits.x;
    heightLineCountLimit = limits.y;
}

std::vector<std::string> ScrollableText::splitMessage(const std::string& sourceStr,
                                                      Colour targetColor) const {
    // The colour goes in once, before any message text, so a "{0}" inside a message is left as it
    // is.
    const std::string format = ReplaceAll(colorFormat, "{0}", GetColorHexString(targetColor));
    std::vector<std::string> lines;
    for (const std::string& part : Split(sourceStr, '\n')) {
        // Dropping trailing blanks also removes the "\r" of Windows line ends. In a blank part
        // nothing is found, npos + 1 wraps to 0, and the part adds no line.
        std::string_view rest(part.data(), part.find_last_not_of(" \t\r\v\f") + 1);
        const int limit = widthCharLimit > 0 ? widthCharLimit : utf8::Length(rest);
        // Each pass takes the next piece off the front. At a limit of 10, 25 characters become
        // lines of 10, 10 and 5, the last two indented. The format wraps each piece separately, so
        // no colour tag spans a break.
        for (bool continues = false; !rest.empty(); continues = true) {
            lines.push_back(
                ReplaceAll(format, "{1}", GetStringLine(utf8::TakeFront(rest, limit), continues)));
        }
    }
    return lines;
}

void ScrollableText::FitHeight() {
    // Counts lines, not messages: 3 lines with a pageCount of 10 still give the height of 10.
    const int lines = std::max(pageCount, static_cast<int>(messages.size()));
    RectOf(*textCompoment).SetSize(LayoutAxis::Vertical, GetTargetHeight(lines));
}

}  // namespace kerbside
