/*
 * Hands the fraction it is given to a UI image as fill amount, without clamping it.
 */
#include "level/parking/ParkInfo.h"

#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"

namespace kerbside {

void ParkInfo::Describe(TypeInfo<ParkInfo>& type) {
    type.Field("bar", &ParkInfo::bar).Method("SetBar", &ParkInfo::SetBar);
}

void ParkInfo::SetBar(float t) {
    bar->fillAmount = t;
}

}  // namespace kerbside
