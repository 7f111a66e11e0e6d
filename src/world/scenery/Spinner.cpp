/*
 * Turns by speed times frame length, so 90 degrees a second over 0.02 seconds gives 1.8 degrees.
 */
#include "world/scenery/Spinner.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Spinner::Describe(TypeInfo<Spinner>& type) {
    type.Field("speed", &Spinner::speed);
}

void Spinner::OnFrame() {
    GetTransform().Rotate(speed * Time::Delta());
}

}  // namespace kerbside
