#pragma once

#include <string>
#include <vector>

#include "promotion/protocol/PromotTypes.h"

// What the game posts to the promotion server. `Fields` gives the JSON keys in their order.
namespace kerbside {

struct PromotRequestBodyGameKey {
    PromotRequestBodyGameKey(std::string bundle, PromotPlatformType platform);

    std::string bundle;
    std::string platform;

    void Fields(auto& field) const { field("bundle", bundle)("platform", platform); }
};

struct PromotRequestBodyResourceType : PromotRequestBodyGameKey {
    PromotRequestBodyResourceType(std::string bundle, PromotPlatformType platform,
                                  const PromotResourceTypes& types);
    static void SetResourceTypesJson(std::vector<std::string>& list,
                                     const PromotResourceTypes& types);

    std::vector<std::string> resource_type;

    void Fields(auto& field) const {
        PromotRequestBodyGameKey::Fields(field);
        field("resource_type", resource_type);
    }
};

struct PromotRequestBodyResourceTypeAndPage : PromotRequestBodyResourceType {
    PromotRequestBodyResourceTypeAndPage(std::string bundle, PromotPlatformType platform, int page,
                                         const PromotResourceTypes& types);

    std::string page;  ///< From "1".

    void Fields(auto& field) const {
        PromotRequestBodyResourceType::Fields(field);
        field("page", page);
    }
};

struct PromotRequestBodyGameResource {
    std::string game_id;
    std::vector<std::string> resource_type;

    void Fields(auto& field) const { field("game_id", game_id)("resource_type", resource_type); }
};

struct PromotRequestBodyGameResourceList {
    std::vector<PromotRequestBodyGameResource> game_ids;

    void Fields(auto& field) const { field("game_ids", game_ids); }
};

/// A sample of the form, which no request uses.
struct PromotRequestBodyExample {
    PromotRequestBodyExample(std::string bundle, PromotPlatformType platform);

    std::string id1;
    std::string id2;

    void Fields(auto& field) const { field("id1", id1)("id2", id2); }
};

struct PromotEventBodyClientDevice : PromotRequestBodyGameKey {
    PromotEventBodyClientDevice(std::string device_id, std::string bundle,
                                PromotPlatformType platform);

    std::string device_id;

    void Fields(auto& field) const {
        PromotRequestBodyGameKey::Fields(field);
        field("device_id", device_id);
    }
};

/// One game that was shown or clicked, and those of its resources that were on the screen.
struct PromotEventBodyPromotIDs {
    std::string game_id;
    std::vector<std::string> resource_ids;

    void Fields(auto& field) const { field("game_id", game_id)("resource_ids", resource_ids); }
};
using PromotEvents = std::vector<PromotEventBodyPromotIDs>;

struct PromotEventBodyDeviceAndPromotIds {
    std::string device_id;
    PromotEvents info;

    void Fields(auto& field) const { field("device_id", device_id)("info", info); }
};

}  // namespace kerbside
