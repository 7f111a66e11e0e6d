/*
 * Brings a figure in the garage to life with two independent tasks that OnStart launches: one
 * switches animator flags at random intervals, the other turns the figure relative to the main
 * camera ten times a second.
 */
#include "frontend/garage/GaragePeopleAI.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void GaragePeopleAI::Describe(TypeInfo<GaragePeopleAI>& type) {
    type.Field("animator", &GaragePeopleAI::animator)
        .Field("doChangeGuesture", &GaragePeopleAI::doChangeGuesture)
        .Field("AnimParameters", &GaragePeopleAI::AnimParameters)
        .Field("direction", &GaragePeopleAI::direction)
        .Property("targetForward", &GaragePeopleAI::targetForward)
        .Method("ChangeGuesture", &GaragePeopleAI::ChangeGuesture);
}

void GaragePeopleAI::ChangeGuesture() {
    // Clearing every flag first leaves exactly one set afterwards. The pick may fall on the same
    // gesture again.
    for (const std::string& gesture : AnimParameters) animator->SetBool(gesture, false);
    animator->SetBool(Random::Pick(AnimParameters), true);
}

void GaragePeopleAI::OnStart() {
    if (!animator) animator = GetComponent<Animator>();
    camera = Camera::Main();
    // The camera is looked up once. Without one, `target` stays empty and KeepFacing merely idles.
    if (camera) target = camera->GetTransform();
    StartTask(Gesture());
    StartTask(KeepFacing());
}

Task GaragePeopleAI::Gesture() {
    while (doChangeGuesture) {
        ChangeGuesture();
        co_await Seconds(static_cast<float>(Random::Range(1, 6)));
    }
}

Task GaragePeopleAI::KeepFacing() {
    Transform& current = GetTransform();
    while (true) {
        if (target) {
            const Vec3 away = current.Position() - target->Position();
            // The height difference is dropped so that the figure stays upright. With the figure
            // at (0, 0, 0) and the camera at (0, 2, -5), `away` is (0, -2, 5) and the forward
            // vector becomes (0, 0, 5); a direction of -1 turns it into (0, 0, -5), towards the
            // camera.
            targetForward = Vec3(away.x, 0, away.z) * static_cast<float>(direction);
            current.SetForward(targetForward);
        }
        co_await Seconds(0.1f);
    }
}

}  // namespace kerbside
