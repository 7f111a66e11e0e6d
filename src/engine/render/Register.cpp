/*
 * Enters the rendering components in the registry that the caller passes, then adds a shorthand
 * for MeshRenderer. Nothing is kept here, so a further component type needs only its header and
 * its own Add line in RegisterRender.
 */
#include "engine/render/Register.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void RegisterRender(TypeRegistry& types) {
    types.Add<Atmosphere>();
    types.Add<Camera>();
    types.Add<Flare>();
    types.Add<Light>();
    types.Add<MeshRenderer>();
    types.Add<ParticleEmitter>();
    types.Add<Projector>();
    types.Add<SpriteRenderer>();
    types.Add<StaticBatch>();
    types.AddShorthand<MeshRenderer>("model", "model");
}

}  // namespace kerbside
