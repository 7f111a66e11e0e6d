#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;

/// What the two gauges share: a value between 0 and a maximum, shown by whichever of a label, a
/// fill, a marker and a colour are set.
class Gauge : public Component {
public:
    // The label reads head, current value, middle, target value, trail.
    std::string head;
    std::string middle = "/";
    std::string trail = "t";
    bool onlyShowTotal = false;  ///< Only the target value and the trail.
    Ref<Text> text;
    std::string strFormat = "f0";  ///< "f" and the number of decimals.

    float maxSlot = 0;
    float targetSlot = 0;  ///< A mark on the gauge.
    Ref<Image> currentImage;
    Ref<Image> targetImage;
    Ref<Image> colorChangeImage;
    Colour normalColor = colours::clear;   ///< When empty.
    Colour warningColor = colours::clear;  ///< When full.
    Ref<Image> targetPoleImage;
    Ref<Image> currentPoleImage;  ///< The marker, which moves between the next two.
    Vec3 targetPoleStartLocalPosition;
    Vec3 targetPoleEndLocalPosition;
    Ref<Image> warningImage;  ///< Has a size only while the shown fraction is in the next range.
    Vec2 warningFillValue;    ///< Both ends included.

    float currentSlot = 0;
    float currentPercent = 0;  ///< The fraction shown, from 0 to 1.

    static void Describe(TypeInfo<Gauge>& type);

    /// Sets the scale and the mark, and the value to 0.
    void Init(float max, float target);
    virtual void FreshInfo(float currentValue) = 0;

protected:
    /// From 0 to 1; 0 while there is no maximum.
    float FractionOf(float value) const;
    bool IsInWarningRange() const;
    void ShowWarning(bool shown);
    /// Shows `currentPercent`, and the two values in the label.
    void ShowValues(float current, float target);

private:
    /// A value as it was last written out. Writing one out costs more than all the rest that a
    /// gauge does in a frame, and what it shows seldom changes, though the value itself may change
    /// in every frame.
    struct Written {
        std::string format;            ///< As `decimals` and `steps` were read from.
        std::optional<int> decimals;   ///< None for a format that is not fixed.
        double steps = 1;              ///< Of rounding, in a unit.
        std::optional<uint64_t> bits;  ///< Of the value as shown, a negative zero apart.
        std::string text;
    };

    const std::string& Format(float value, Written& last) const;
    void PlaceMarker(float fraction);

    Written writtenCurrent;
    Written writtenTarget;
};

}  // namespace kerbside
