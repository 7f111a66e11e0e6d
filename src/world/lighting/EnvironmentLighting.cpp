/*
 * Chooses a mood by hour and skin index and writes it to the sun and the atmosphere. It does so on
 * start and again on the notification "CheckPointLight".
 */
#include "world/lighting/EnvironmentLighting.h"

#include "core/NotificationCenter.h"
#include "core/data/Main.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/scene/TypeInfo.h"
#include "world/scenery/SceneChanger.h"

namespace kerbside {

void EnvironmentLighting::Mood::Describe(TypeInfo<Mood>& type) {
    type.Field("sunColour", &Mood::sunColour)
        .Field("sunAngles", &Mood::sunAngles)
        .Field("atmosphere", &Mood::atmosphere);
}

// `Refresh` goes in under two names; the second has to match the notification that `OnCreate`
// observes.
void EnvironmentLighting::Describe(TypeInfo<EnvironmentLighting>& type) {
    type.Field("hour", &EnvironmentLighting::hour)
        .Field("sun", &EnvironmentLighting::sun)
        .Field("atmosphere", &EnvironmentLighting::atmosphere)
        .Field("days", &EnvironmentLighting::days)
        .Field("nights", &EnvironmentLighting::nights)
        .Method("Refresh", &EnvironmentLighting::Refresh)
        .Method("CheckPointLight", &EnvironmentLighting::Refresh);
}

void EnvironmentLighting::OnCreate() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "CheckPointLight");
}

void EnvironmentLighting::Refresh() {
    // Only `Chosen` reads the user data; the other two hours are fixed.
    const bool isDay =
        hour == Hour::Chosen ? Main::Sington()->GetUserData()->isDayTime.Get() : hour == Hour::Day;
    const std::vector<Mood>& moods = isDay ? days : nights;
    // With no moods for this hour the present look stays, and the index is not wrapped to a length
    // of zero.
    if (moods.empty()) return;

    // Wrapping lets a list be shorter than the run of skins: of three moods, index 4 takes
    // `moods[1]`.
    const Mood& mood = moods[WrapIndex(*SceneChanger::index, static_cast<int>(moods.size()))];
    sun->colour = mood.sunColour;
    sun->GetTransform().SetAngles({mood.sunAngles, 0});
    atmosphere->GetType().Read(static_cast<Object*>(atmosphere.Get()), mood.atmosphere, {});
}

}  // namespace kerbside
