#pragma once

#include "engine/base/Resources.h"
#include "engine/math/Colour.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;

/// A scene's sky, fog and ambient light.
class Atmosphere : public Component {
public:
    Asset<Material> sky;  ///< None indoors.
    Colour zenith = Colour::Hex(0x6EC1F2);
    Colour fogColour = Colour::Hex(0xE3F4FB);  ///< Also the sky's at the horizon.
    float fogStart = 60;                       ///< Metres ahead of the camera.
    float fogEnd = 320;                        ///< No fog unless it lies beyond the start.
    Colour ambient = Colour::Hex(0xA3B0CC);    ///< The light from above, in the shade.
    Colour bounce = Colour::Hex(0xE6D2B4);     ///< Multiplies it for the light from below.
    int clouds = 26;
    Colour cloudColour;
    float shadowDistance = 70;  ///< Metres; the shorter, the sharper the shadows.

    static void Describe(TypeInfo<Atmosphere>& type);

    /// The one enabled last, or null.
    static Atmosphere* Current();
    /// `Night` of the current one; 0 when there is none.
    static float CurrentNight();

    void OnEnable() override;
    void OnDisable() override;

    /// From 0 by day to 1 at night, judged by the darkness of the horizon. It brings out the stars
    /// and lights windows and lamps.
    float Night() const;
};

}  // namespace kerbside
