#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Atmosphere;
class Light;

/// Gives sun and sky the look of the current environment, by day or by night. The sun's intensity
/// is left to `SceneChanger`.
class EnvironmentLighting : public Component {
public:
    enum class Hour { Chosen, Day, Night };

    struct Mood {
        Colour sunColour;
        Vec2 sunAngles;    ///< Pitch and yaw.
        Value atmosphere;  ///< Fields to set on it.

        static void Describe(TypeInfo<Mood>& type);
    };

    Hour hour = Hour::Chosen;
    Ref<Light> sun;
    Ref<Atmosphere> atmosphere;
    std::vector<Mood> days;    ///< By the environment's skin index.
    std::vector<Mood> nights;  ///< Likewise.

    static void Describe(TypeInfo<EnvironmentLighting>& type);

    void OnCreate() override;
    void OnStart() override { Refresh(); }

    /// For when the environment or the player's choice has changed; the notification
    /// "CheckPointLight" does the same.
    void Refresh();
};

}  // namespace kerbside
