/*
 * Adds the control components to a type registry in a single call, so that the caller needs none
 * of their headers.
 */
#include "level/controls/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/controls/AccelerometerAxis.h"
#include "level/controls/AxisButton.h"
#include "level/controls/AxisForwarder.h"
#include "level/controls/Ctrl.h"
#include "level/controls/CtrlChoose.h"
#include "level/controls/DirCtrl.h"
#include "level/controls/DrivingKeys.h"
#include "level/controls/LightButton.h"
#include "level/controls/SteeringWheel.h"
#include "level/controls/ThrottleCtrl1.h"
#include "level/controls/TouchPad.h"

namespace kerbside {

// A new control needs its header included above and a line here.
void RegisterControls(TypeRegistry& types) {
    types.Add<AccelerometerAxis>();
    // This type and the next inherit Describe from AccelerometerAxis and so share its fields, but
    // each is a class of its own and gets its own entry.
    types.Add<AccelerometerAxis_Z>();
    types.Add<Basic::AccelerometerAxis>();
    types.Add<AxisButton>();
    types.Add<AxisForwarder>();
    types.Add<Ctrl>();
    types.Add<CtrlChoose>();
    types.Add<DirCtrl>();
    types.Add<DrivingKeys>();
    types.Add<LightButton>();
    types.Add<SteeringWheel>();
    types.Add<ThrottleCtrl1>();
    types.Add<TouchPad>();
}

}  // namespace kerbside
