#include "promotion/protocol/PromotedGame.h"

#include <fmt/core.h>

#include "engine/base/Enums.h"
#include "engine/base/Strings.h"
#include "promotion/PromotDebug.h"

namespace kerbside {
namespace {

bool IsPlain(std::string_view text) {
    return std::ranges::none_of(
        text, [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == 0x7f; });
}

std::string InParentheses(std::string_view text) {
    return fmt::format("({})", text);
}

}  // namespace

std::string PromotResponseBodyResourceInfo::ToString() const {
    return fmt::format("({},{},{})", resource_id, EnumName(resource_type),
                       url.substr(0, url.find('?')));
}

std::string PromotResponseBodyResourceInfo::Info() const {
    return fmt::format("({},{},{})", name, size, EnumName(resource_type));
}

std::string PromotResponseBodyResourceInfo::GetCacheFileName() const {
    if (!IsPlain(resource_id) || !IsPlain(name)) return {};
    const size_t dot = name.rfind('.');
    return fmt::format("{}_{}{}", static_cast<int>(resource_type), resource_id,
                       dot == std::string::npos ? name : name.substr(dot));
}

std::string PromotResponseBodyGameInfo::ToString() const {
    return fmt::format("{}, {}, {}", game_id, name, url);
}

std::string PromotResponseBodyGameInfo::GetRatingValueShowString() const {
    return fmt::format("({:.1f})", rating_value);
}

std::string PromotResponseBodyGameInfo::GetRatingCountShowString() const {
    return rating_count.empty() ? "" : InParentheses(rating_count);
}

std::string PromotResponseBodyGameInfo::GetInstallCountShowString() const {
    return install.empty() ? "" : InParentheses(Trim(Split(install, '-').front()));
}

std::string PromotResponseBodyGameInfoAndResource::ToString() const {
    return fmt::format("{} {}", PromotResponseBodyGameInfo::ToString(), resources.size());
}

const PromotResponseBodyResourceInfo* PromotResponseBodyGameInfoAndResource::GetResource(
    PromotResourceType type, bool logTargetTypeError) const {
    for (const PromotResponseBodyResourceInfo& resource : resources) {
        if (resource.resource_type == type) return &resource;
    }
    if (resources.empty()) {
        PromotDebug::PrintMessage("{} Empty Resource List, Require {}", name, EnumName(type));
    } else if (logTargetTypeError) {
        PromotDebug::PrintMessage("{} Not Find Target Resource type {}", name, EnumName(type));
    }
    return nullptr;
}

}  // namespace kerbside
