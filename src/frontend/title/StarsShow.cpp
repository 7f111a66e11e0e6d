/*
 * Writes the star count once at the start, as the current number over a fixed 36; 12 stars read
 * "12/36".
 */
#include "frontend/title/StarsShow.h"

#include <fmt/format.h>

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"
#include "frontend/ModeInfo.h"

namespace kerbside {

void StarsShow::Describe(TypeInfo<StarsShow>& type) {
    type.Field("showStars", &StarsShow::showStars);
}

void StarsShow::OnStart() {
    constexpr int starsWanted = 36;
    showStars->text = fmt::format("{}/{}", ModeInfo::GetSington()->NowStarNumber(), starsWanted);
}

}  // namespace kerbside
