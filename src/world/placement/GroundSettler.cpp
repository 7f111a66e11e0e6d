/*
 * Decides when a settling component acts: at creation, at start, at both or at neither, as two
 * independent flags say. How the object gets to the ground is left to the derived class, whose
 * SetTOGround both hooks call.
 */
#include "world/placement/GroundSettler.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void GroundSettler::Describe(TypeInfo<GroundSettler>& type) {
    type.Field("groundLayer", &GroundSettler::groundLayer)
        .Field("groundDetectOffset", &GroundSettler::groundDetectOffset)
        .Field("upOffset", &GroundSettler::upOffset)
        .Field("setTOGroundInAwake", &GroundSettler::setTOGroundInAwake)
        .Field("setTOGroundStart", &GroundSettler::setTOGroundStart)
        .Field("groundPosiiton", &GroundSettler::groundPosiiton)
        .Method("SetTOGround", &GroundSettler::SetTOGround);
}

void GroundSettler::OnCreate() {
    if (setTOGroundInAwake) SetTOGround();
}

void GroundSettler::OnStart() {
    if (setTOGroundStart) SetTOGround();
}

}  // namespace kerbside
