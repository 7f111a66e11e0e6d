#pragma once

#include <memory>
#include <string>
#include <vector>

#include "promotion/protocol/PromotTypes.h"

// A game as the server describes it. All of it is outside input: show its texts without markup.
namespace kerbside {

struct PromotResponseBodyResourceInfo {
    std::string resource_id;
    PromotResourceType resource_type = PromotResourceType::Icon;
    std::string name;  ///< A file name, of which only the extension counts.
    std::string size;
    std::string md5;
    std::string url;

    /// Leaves out the address's query, which may be a signature.
    std::string ToString() const;
    std::string Info() const;

    /// Such as "4_123.mp4"; other applications that share the cache name files the same way. Empty
    /// when the identifier or the name could not be part of a plain file name.
    std::string GetCacheFileName() const;

    void Fields(auto& field) {
        field("resource_id", resource_id)("resource_type", resource_type)("name", name);
        field("size", size)("md5", md5)("url", url);
    }
};

struct PromotResponseBodyGameInfo {
    std::string name;
    std::string game_id;
    std::string price;  ///< Empty for a free game.
    std::string url;    ///< Its page in a store.
    bool interstitial = false;
    std::string install;  ///< A count, or a range of two.
    double rating_value = 0;
    std::string rating_count;

    std::string ToString() const;
    std::string GetRatingValueShowString() const;
    std::string GetRatingCountShowString() const;
    std::string GetInstallCountShowString() const;
    bool IsFreeDownload() const { return price.empty(); }

    void Fields(auto& field) {
        field("name", name)("game_id", game_id)("price", price)("url", url);
        field("interstitial", interstitial)("install", install);
        field("rating_value", rating_value)("rating_count", rating_count);
    }
};

struct PromotResponseBodyGameInfoAndResource : PromotResponseBodyGameInfo {
    std::vector<PromotResponseBodyResourceInfo> resources;

    std::string ToString() const;
    /// The first of that type, or null.
    const PromotResponseBodyResourceInfo* GetResource(PromotResourceType type,
                                                      bool logTargetTypeError) const;

    void Fields(auto& field) {
        PromotResponseBodyGameInfo::Fields(field);
        field("resources", resources);
    }
};

using PromotGame = std::shared_ptr<PromotResponseBodyGameInfoAndResource>;
using PromotGames = std::vector<PromotGame>;

}  // namespace kerbside
