#include "promotion/protocol/Requests.h"

#include "engine/base/Strings.h"
#include "promotion/protocol/JsonCustom.h"

namespace kerbside {

PromotRequestBodyGameKey::PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform)
    : bundle(std::move(bundle)), platform(ToText(static_cast<int>(platform))) {}

PromotRequestBodyResourceType::PromotRequestBodyResourceType(std::string bundle,
                                                             PromotPlatformType platform,
                                                             const PromotResourceTypes& types)
    : PromotRequestBodyGameKey(std::move(bundle), platform) {
    SetResourceTypesJson(resource_type, types);
}

void PromotRequestBodyResourceType::SetResourceTypesJson(std::vector<std::string>& list,
                                                         const PromotResourceTypes& types) {
    list = JsonCustom::EnumIntToString(types);
}

PromotRequestBodyResourceTypeAndPage::PromotRequestBodyResourceTypeAndPage(
    std::string bundle, PromotPlatformType platform, int page, const PromotResourceTypes& types)
    : PromotRequestBodyResourceType(std::move(bundle), platform, types), page(ToText(page)) {}

PromotRequestBodyExample::PromotRequestBodyExample(std::string bundle, PromotPlatformType platform)
    : id1(std::move(bundle)), id2(ToText(static_cast<int>(platform))) {}

PromotEventBodyClientDevice::PromotEventBodyClientDevice(std::string device_id, std::string bundle,
                                                         PromotPlatformType platform)
    : PromotRequestBodyGameKey(std::move(bundle), platform), device_id(std::move(device_id)) {}

}  // namespace kerbside
