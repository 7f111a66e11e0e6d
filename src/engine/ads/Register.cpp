/*
 * Puts the ad component types into the registry it is handed.
 */
#include "engine/ads/Register.h"

#include "engine/ads/AdCard.h"
#include "engine/ads/PlaceholderAds.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterAds(TypeRegistry& types) {
    types.Add<AdCard>();
    types.Add<PlaceholderAds>();
}

}  // namespace kerbside
