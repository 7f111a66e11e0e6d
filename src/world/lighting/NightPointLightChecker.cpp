/*
 * Enables a light by night and disables it by day, once on creation and again whenever
 * "CheckPointLight" is posted. It follows the user data and not the time of a running day cycle.
 */
#include "world/lighting/NightPointLightChecker.h"

#include "core/NotificationCenter.h"
#include "core/data/Main.h"
#include "engine/render/Light.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void NightPointLightChecker::Describe(TypeInfo<NightPointLightChecker>& type) {
    type.Field("targetLight", &NightPointLightChecker::targetLight)
        .Method("CheckPointLight", &NightPointLightChecker::CheckPointLight)
        .Method("Reset", &NightPointLightChecker::Reset);
}

void NightPointLightChecker::OnCreate() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "CheckPointLight");
    CheckPointLight();
}

void NightPointLightChecker::CheckPointLight() {
    // Only the light component is switched; its object stays active.
    if (targetLight) targetLight->SetEnabled(!Main::Sington()->GetUserData()->isDayTime);
}

void NightPointLightChecker::Reset() {
    targetLight = GetComponent<Light>();
}

}  // namespace kerbside
