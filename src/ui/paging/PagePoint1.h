#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class PageSelect;

/// Shows a dot for each of a selector's pages, and marks the current one.
class PagePoint1 : public Component {
public:
    Ref<PageSelect> selector;
    Asset<Sprite> choosePoint;
    Asset<Sprite> noChoosePoint;
    Vec2 positionOffset;  ///< Of the first dot.
    float xDistance = 10;
    float yDistance = 0;
    bool freashPositionInRuntime = false;  ///< Places the dots again in every frame.

    std::vector<Ref<Image>> points;

    static void Describe(TypeInfo<PagePoint1>& type);

    void OnStart() override;
    void OnFrame() override;

    /// Makes the dots anew, for as many pages as the selector has now.
    void Creat();

private:
    void PlaceDots();
};

}  // namespace kerbside
