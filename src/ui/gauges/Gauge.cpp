/*
 * Turns a value and a target into a label, fill amounts, a marker position and a colour, skipping
 * the parts that are not set. Init stores the scale and starts at 0 through FreshInfo, which a
 * derived class supplies. ShowValues draws the fraction from `currentPercent` but the label from
 * its arguments, so `currentPercent` has to be up to date before the call.
 */
#include "ui/gauges/Gauge.h"

#include <bit>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kerbside {

void Gauge::Describe(TypeInfo<Gauge>& type) {
    type.Field("head", &Gauge::head)
        .Field("middle", &Gauge::middle)
        .Field("trail", &Gauge::trail)
        .Field("onlyShowTotal", &Gauge::onlyShowTotal)
        .Field("text", &Gauge::text)
        .Field("strFormat", &Gauge::strFormat)
        .Field("maxSlot", &Gauge::maxSlot)
        .Field("targetSlot", &Gauge::targetSlot)
        .Field("currentImage", &Gauge::currentImage)
        .Field("targetImage", &Gauge::targetImage)
        .Field("colorChangeImage", &Gauge::colorChangeImage)
        .Field("normalColor", &Gauge::normalColor)
        .Field("warningColor", &Gauge::warningColor)
        .Field("targetPoleImage", &Gauge::targetPoleImage)
        .Field("currentPoleImage", &Gauge::currentPoleImage)
        .Field("targetPoleStartLocalPosition", &Gauge::targetPoleStartLocalPosition)
        .Field("targetPoleEndLocalPosition", &Gauge::targetPoleEndLocalPosition)
        .Field("warningImage", &Gauge::warningImage)
        .Field("warningFillValue", &Gauge::warningFillValue)
        .Field("currentSlot", &Gauge::currentSlot)
        .Field("currentPercent", &Gauge::currentPercent)
        .Method("FreshInfo", &Gauge::FreshInfo);
}

void Gauge::Init(float max, float target) {
    maxSlot = max;
    targetSlot = target;
    // FractionOf divides by `maxSlot`, so the new maximum is stored first. With a maximum of 200,
    // a target of 50 fills 0.25.
    if (targetImage) targetImage->fillAmount = FractionOf(target);
    PlaceMarker(FractionOf(target));
    FreshInfo(0);
}

float Gauge::FractionOf(float value) const {
    return InverseLerp(0, maxSlot, value);
}

bool Gauge::IsInWarningRange() const {
    return currentPercent >= warningFillValue.x && currentPercent <= warningFillValue.y;
}

void Gauge::ShowWarning(bool shown) {
    if (!warningImage) return;
    Transform& warning = warningImage->GetTransform();
    const Vec3 scale(shown ? 1 : 0);
    // Hidden by a scale of 0, and written only on a change.
    if (warning.LocalScale() != scale) warning.SetLocalScale(scale);
}

void Gauge::ShowValues(float current, float target) {
    if (text) {
        // With the default texts and format, 12 of 40 reads "12/40t".
        const std::string total = Format(target, writtenTarget) + trail;
        text->text =
            onlyShowTotal ? total : head + Format(current, writtenCurrent) + middle + total;
    }
    if (currentImage) currentImage->fillAmount = currentPercent;
    PlaceMarker(currentPercent);
    if (colorChangeImage)
        colorChangeImage->colour = Lerp(normalColor, warningColor, currentPercent);
}

// Returns the text kept in `last`, rewriting it only when the format or the shown value changes.
// Under "f1", `steps` is 10, so 2.31 and 2.34 both become 2.3 and share one text. Each label value
// needs its own `Written`, or the two would displace each other on every call.
const std::string& Gauge::Format(float value, Written& last) const {
    if (last.format != strFormat) {
        const bool isFixed = ToLower(strFormat).starts_with('f');
        const std::optional<int> decimals = isFixed ? ParseInt(strFormat.substr(1)) : std::nullopt;
        // This also clears `bits`, so the text is written anew under the new format.
        last = {.format = strFormat};
        if (decimals && *decimals >= 0) {
            last.decimals = decimals;
            last.steps = std::pow(10.0, *decimals);
        }
    }
    // Halves go away from zero, and adding zero drops the sign of a negative zero.
    const double shown =
        last.decimals ? std::round(value * last.steps) / last.steps + 0.0 : double{value};
    // Compared as bits, a NaN equals itself, which it would not as a number.
    const uint64_t bits = std::bit_cast<uint64_t>(shown);
    if (last.bits == bits) return last.text;
    last.bits = bits;
    last.text = last.decimals ? fmt::format("{:.{}f}", shown, *last.decimals) : ToText(value);
    return last.text;
}

void Gauge::PlaceMarker(float fraction) {
    if (!currentPoleImage) return;
    currentPoleImage->GetTransform().SetLocalPosition(
        Lerp(targetPoleStartLocalPosition, targetPoleEndLocalPosition, fraction));
}

}  // namespace kerbside
