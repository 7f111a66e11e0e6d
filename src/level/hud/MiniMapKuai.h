#pragma once

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Sprite;

/// Draws a fixed square, such as a road tile, beneath the mini-map's markers.
class MiniMapKuai : public Component {
public:
    Asset<Sprite> mapSprite;
    float size = 130;
    Colour uiColor;

    Ref<Image> inMiniMapUI;  ///< Made by the map.

    static void Describe(TypeInfo<MiniMapKuai>& type);

    void OnStart() override;
    void OnDisable() override;
};

}  // namespace kerbside
