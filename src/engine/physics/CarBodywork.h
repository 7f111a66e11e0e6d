#pragma once

#include "engine/scene/SceneObject.h"

namespace kerbside {

class Car;

/// Shows what the `Car` on its object does: the wheels' objects steer, turn and ride their
/// springs, and the bodywork leans in bends and dips under braking. None of it affects the drive.
class CarBodywork : public Component {
public:
    Ref<Transform> shell;  ///< What leans.
    /// A camera's seat outside the shell, which is kept at the driver's eye inside it.
    Ref<Transform> seat;
    Ref<Transform> eye;
    float lean = 0.5f;   ///< Degrees for each m/s² sideways.
    float dip = 0.008f;  ///< Metres at the front axle for each m/s² of braking.

    static void Describe(TypeInfo<CarBodywork>& type);

    void OnCreate() override;
    void OnFrame() override;

private:
    void Sway();

    Ref<Car> car;
    Vec3 angles;
    Vec3 angleRates;
};

}  // namespace kerbside
