/*
 * Reads and trims UTF-8 by whole characters. Length and TakeFront step with TakeFirst, so they
 * count a malformed sequence just as it is read.
 */
#include "engine/ui/text/Utf8.h"

#include <bit>

namespace kerbside::utf8 {
namespace {

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes, and the
    // mask 0x7F >> 3 keeps its low four bits.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, since it may begin the next character.
        if (text.empty() || !IsContinuation(text.front())) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

void RemoveLast(std::string& text) {
    while (text.size() > 1 && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) TakeFirst(text);
    return length;
}

std::string_view TakeFront(std::string_view& text, int count) {
    const std::string_view whole = text;
    for (int i = 0; i < count && !text.empty(); ++i) TakeFirst(text);
    return whole.substr(0, whole.size() - text.size());
}

}  // namespace kerbside::utf8
