/*
 * Shows the player's balance as text, by polling it on a repeating call rather than listening for
 * changes. Each refresh turns the amount into text and, if wanted, passes it through the grouping,
 * whose actual work is done by ExtensityMethod.
 */
#include "frontend/coins/Coins.h"

#include <algorithm>

#include "core/ExtensityMethod.h"
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kerbside {

void Coins::Describe(TypeInfo<Coins>& type) {
    type.Field("text", &Coins::text)
        .Field("bg", &Coins::bg)
        .Field("normalSprite", &Coins::normalSprite)
        .Field("separatedNumber", &Coins::separatedNumber)
        .Method("FreashCoins", &Coins::FreashCoins);
}

std::string Coins::ToSeparatedNumber(const std::string& targetString, int targetSeparatedCount,
                                     const std::string& targetSeparatedString) {
    // Without a "." rfind gives the largest possible value, so the minimum is the whole length;
    // "1234.5" gives 4.
    const auto digits = static_cast<int>(std::min(targetString.rfind('.'), targetString.size()));
    // For "1234567" in threes this logs 3 at index 4 and 6 at index 1. "123" logs nothing, as no
    // separator goes in front of the first digit, and a count of 0 or less skips the loop.
    for (int passed = targetSeparatedCount; passed > 0 && passed < digits;
         passed += targetSeparatedCount) {
        Log::Info("temp : {} Index : {}", passed, digits - passed);
    }
    Log::Info("OldCount");
    return ExtensityMethod::ToSeparatedNumber(targetString, targetSeparatedCount,
                                              targetSeparatedString);
}

void Coins::FreashCoins() {
    const std::string amount = ToText(Main::Sington()->GetUserData()->money.Get());
    text->text = separatedNumber ? ToSeparatedNumber(amount, 3, ",") : amount;
}

void Coins::OnStart() {
    if (bg) bg->sprite = normalSprite;
    // The first refresh comes almost at once, so the authored text is hardly seen.
    CallRepeating("FreashCoins", 0.01f, 0.5f);
}

}  // namespace kerbside
