#pragma once

#include <array>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/math/Rect.h"
#include "engine/render/View.h"
#include "engine/scene/AwakeWhileAuthoring.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace kerbside {

class RenderTexture;

/// Shows the scene as seen along its object's forward axis.
class Camera : public Component, public AwakeWhileAuthoring {
public:
    enum class Background {
        Sky,  ///< The atmosphere's; the colour when there is none.
        Colour,
        None,  ///< Whatever cameras of lower depth have drawn.
    };

    float fieldOfView = 60;  ///< Degrees from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 600;
    float depth = 0;                ///< Cameras of greater depth draw later.
    Rect viewport{{0, 0}, {1, 1}};  ///< Fractions of the screen.
    Background background = Background::Sky;
    Colour backgroundColour = Colour::Hex(0x1F2A44);
    LayerMask cullingMask = LayerMask::All();
    /// How far each layer is drawn, by its index. 0, or no entry, stands for the far plane.
    std::vector<float> layerCullDistances;
    Asset<RenderTexture> target;  ///< Drawn into instead of the screen.

    static void Describe(TypeInfo<Camera>& type);

    /// The running camera tagged "MainCamera", or else the first running one.
    static Ref<Camera> Main();

    void OnEnable() override;
    void OnDisable() override;

    /// Pixels from the bottom left corner, and in z the metres ahead of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// From the near plane through all that shows at a pixel.
    Ray RayThrough(Vec2 pixel) const;

    /// Whether it would draw something of that layer and size.
    bool Sees(const Bounds& bounds, int layer) const;
    float CullDistance(int layer) const;

    /// The viewport in whole pixels of a screen or texture.
    Rect PixelArea(Vec2 targetSize) const;
    View ViewOf(const Rect& pixelArea) const;

private:
    Rect OwnPixelArea() const;
};

}  // namespace kerbside
