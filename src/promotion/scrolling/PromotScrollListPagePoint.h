#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Anchors.h"

namespace kerbside {

class Image;
class PromotScrollListPageSelect;
class RectTransform;

/// A dot for each page of a carousel, with the current one marked.
class PromotScrollListPagePoint : public Component {
public:
    Ref<PromotScrollListPageSelect> scrollPageSelect;
    Ref<Image> pointPrefab;          ///< By default an image of `spriteOn`.
    Ref<RectTransform> pointParent;  ///< By default its own rectangle.
    bool alwayFreshPointState = false;

    bool spriteChangeState = true;
    bool useNativeSize = true;
    Asset<Sprite> spriteOn;
    Asset<Sprite> spriteOff;
    bool colorChangeState = false;
    Colour colorOn = colours::white;
    Colour colorOff = colours::white;

    bool setPointPosiiton = true;
    bool alwaySetPointPosition = false;
    Vec2 pointOffset{50, 0};
    Anchors positionAlignment;  ///< The point of the row that lies on the parent's origin.

    std::vector<Ref<Image>> pointList;

    static void Describe(TypeInfo<PromotScrollListPagePoint>& type);

    /// With `ignorePreState`, the number of dots and their sizes are put right too.
    void FreshPointIndex(bool ignorePreState = false);
    void FreshPositions();
    void CheckPointCount(bool ignorePreState);
    void SetPointState(Image& item, bool flag, bool ignorePreState) const;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
