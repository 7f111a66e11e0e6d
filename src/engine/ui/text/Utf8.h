#pragma once

#include <string>
#include <string_view>

namespace kerbside::utf8 {

/// Takes the first character off a text that is not empty. A malformed byte reads as '?'.
char32_t TakeFirst(std::string_view& text);

void RemoveLast(std::string& text);

/// How many characters the text has.
int Length(std::string_view text);

/// Takes up to `count` characters off the front of a text.
std::string_view TakeFront(std::string_view& text, int count);

}  // namespace kerbside::utf8
