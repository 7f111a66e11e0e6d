/*
 * Appends the current colour to a text log when it differs from the previous one.
 */
#include "world/tools/GetColorData.h"

#include <fmt/core.h>

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void GetColorData::Describe(TypeInfo<GetColorData>& type) {
    type.Field("nowColor", &GetColorData::nowColor)
        .Field("oldColor", &GetColorData::oldColor)
        .Field("colordata", &GetColorData::colordata)
        .Method("GetColor", &GetColorData::GetColor);
}

void GetColorData::GetColor() {
    // Stores the new colour and compares the one it replaces. Both begin clear, so a call before a
    // colour is picked logs nothing.
    if (std::exchange(oldColor, nowColor) == nowColor) return;
    // Cuts fractions off: 0.5 becomes 127.
    const auto cut = [](float channel) { return static_cast<int>(channel * 255); };
    colordata += fmt::format("{},{},{},255\n", cut(nowColor.r), cut(nowColor.g), cut(nowColor.b));
}

}  // namespace kerbside
