/*
 * Adds the camera components to the registry it is given, each by its type alone. A new component
 * in this folder needs its include and its line here; CloseUp and SeeThrough also look up a
 * SmoothFollow when they run.
 */
#include "level/camera/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "level/camera/CameraCullByDistanceWithLayer.h"
#include "level/camera/CameraRoatatte.h"
#include "level/camera/CameraRotation.h"
#include "level/camera/CameraTouchCtrl.h"
#include "level/camera/CloseUp.h"
#include "level/camera/OPCamera.h"
#include "level/camera/SeeThrough.h"
#include "level/camera/SmoothFollow.h"

namespace kerbside {

void RegisterCameras(TypeRegistry& types) {
    types.Add<CameraCullByDistanceWithLayer>();
    types.Add<CameraRoatatte>();
    types.Add<CameraRotation>();
    types.Add<CameraTouchCtrl>();
    types.Add<CloseUp>();
    types.Add<OPCamera>();
    types.Add<SeeThrough>();
    types.Add<SmoothFollow>();
}

}  // namespace kerbside
