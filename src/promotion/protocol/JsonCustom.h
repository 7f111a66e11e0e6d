#pragma once

#include <optional>
#include <string>
#include <vector>

#include "promotion/protocol/PromotTypes.h"

/// JSON for the records of Requests.h and Replies.h.
namespace kerbside::JsonCustom {

/// Compact and in ASCII, with the keys in the record's order.
template <class Request>
std::string ToJson(const Request& record);

/// Unknown keys are ignored, and what is absent or null keeps its default. Anything else that does
/// not fit is logged and gives none.
template <class Reply>
std::optional<Reply> ToObject(const std::string& json);

std::vector<std::string> EnumIntToString(const PromotResourceTypes& types);

// Lenient conversions of quoted numbers. The reader itself is strict and does not use them.
bool ImporterFunc_Bool(const std::string& text);
bool ImporterFunc_Bool(int value);
double ImporterFunc_Float(const std::string& text);
/// Both throw for a number that names no type.
PromotResourceType ImporterFunc_PromotResourceType(const std::string& text);
PromotResourceType ImporterFunc_PromotResourceType(int value);

}  // namespace kerbside::JsonCustom
