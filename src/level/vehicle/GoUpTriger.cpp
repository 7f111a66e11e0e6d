/*
 * Runs getting on and off as a chain: a key starts a fade, the fade is given a method name, and
 * that method switches the vehicle's controller and posts the change.
 */
#include "level/vehicle/GoUpTriger.h"

#include "core/NotificationCenter.h"
#include "core/scenes/FadeEffect.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/TypeInfo.h"
#include "level/vehicle/VehicleController.h"

namespace kerbside {

void GoUpTriger::Describe(TypeInfo<GoUpTriger>& type) {
    // FadeInto passes "DoRide" and "DoUnRide" as text, so the names registered here must match
    // those strings.
    type.Field("car", &GoUpTriger::car)
        .Field("havePeople", &GoUpTriger::havePeople)
        .Method("DoRide", &GoUpTriger::DoRide)
        .Method("DoUnRide", &GoUpTriger::DoUnRide);
}

void GoUpTriger::OnFrame() {
    if (Input::KeyPressed("V")) FadeInto("DoRide");
    if (Input::KeyPressed("C")) FadeInto("DoUnRide");
}

void GoUpTriger::FadeInto(const std::string& method) {
    FadeEffect::DoFade(1, GetObject(), method, 0);
    PerRun<Audio>().Play("Ride");
}

void GoUpTriger::SetRidden(bool ridden) {
    if (const auto controller = car->GetComponent<VehicleController>())
        controller->isCanUse = ridden;
    // Both notifications carry this trigger, not the car, under the key "RideCar".
    const NotificationCenter::Data data{{"RideCar", Ref<Object>(this)}};
    NotificationCenter::DefaultCenter()->PostNotification(this, ridden ? "RideCar" : "UnRideCar",
                                                          data);
}

}  // namespace kerbside
