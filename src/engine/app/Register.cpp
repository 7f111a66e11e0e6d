/*
 * Adds the engine's components to one TypeRegistry, two of them directly and the others through
 * one function per subsystem. A new subsystem with components of its own needs its call here.
 */
#include "engine/app/Register.h"

#include "engine/ads/Register.h"
#include "engine/animation/Register.h"
#include "engine/audio/Register.h"
#include "engine/physics/Register.h"
#include "engine/render/Register.h"
#include "engine/scene/Actions.h"
#include "engine/spline/Register.h"
#include "engine/ui/Register.h"
#include "engine/video/VideoPlayer.h"

namespace kerbside {

void RegisterEngine(TypeRegistry& types) {
    types.Add<Actions>();
    types.Add<VideoPlayer>();
    RegisterPhysics(types);
    RegisterSplines(types);
    RegisterAudio(types);
    RegisterRender(types);
    RegisterAnimation(types);
    RegisterUiToolkit(types);
    RegisterAds(types);
}

}  // namespace kerbside
