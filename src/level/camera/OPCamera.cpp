/*
 * Spreads half a turn over rotateTime, 120 degrees a second at 1.5 seconds, then clears its own
 * request.
 */
#include "level/camera/OPCamera.h"

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void OPCamera::Describe(TypeInfo<OPCamera>& type) {
    type.Field("needRotate", &OPCamera::needRotate).Field("rotateTime", &OPCamera::rotateTime);
}

void OPCamera::OnFrame() {
    if (!needRotate) return;
    timer += Time::Delta();
    if (timer > rotateTime) {
        // Starting from zero again lets a later request run in full.
        timer = 0;
        needRotate = false;
    } else if (rotateTime > 0) {
        GetTransform().Rotate({0, 180 / rotateTime * Time::Delta(), 0});
    }
}

}  // namespace kerbside
