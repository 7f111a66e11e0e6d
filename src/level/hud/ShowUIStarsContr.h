#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class CarParkGameRule;
class Image;
class ImageSlot;
class RectTransform;
class Text;

/// Marks the level's three stars on a time bar, and plays "ShowStar3" to "ShowStar1" as each is
/// lost.
class ShowUIStarsContr : public Component {
public:
    Ref<CarParkGameRule> carParkGameRule;
    Ref<RectTransform> startPoint;  ///< The bar's end that stands for the full time.
    Ref<RectTransform> endPoint;
    std::vector<Ref<Image>> Stars;
    Ref<Text> StarText;  ///< The time left at which the next star is lost.

    // Content may set these, but nothing uses them.
    Ref<Image> timeFillImage;
    Ref<ImageSlot> starText;
    bool _enable = true;

    static void Describe(TypeInfo<ShowUIStarsContr>& type);

    void OnStart() override;

    void FreshTime();
    /// Moves the marks to their places on the bar.
    void FreshStar();

private:
    Task DOUpdate();
    /// From the first star to the third.
    std::array<float, 3> Thresholds() const;

    float totalTime = 0;
    std::array<bool, 3> showStarFlag{true, true, true};
};

}  // namespace kerbside
