#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class AudioSource;
class Car;

/// The voice of the `Car` on its object. All sources but the bump are loops that are already
/// playing, and all but the two of the engine are optional.
class CarSound : public Component {
public:
    Ref<AudioSource> idle;  ///< The engine turning freely.
    Ref<AudioSource> load;  ///< The engine pulling.
    Ref<AudioSource> reverseWarning;
    Ref<AudioSource> bump;
    float volume = 0.6f;
    float lowestPitch = 0.8f;
    float highestPitch = 2;

    static void Describe(TypeInfo<CarSound>& type);

    void OnCreate() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    Ref<Car> car;
    float effort = 0;  ///< The engine's load, smoothed.
};

}  // namespace kerbside
