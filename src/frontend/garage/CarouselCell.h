#pragma once

#include "engine/ui/RecyclingList.h"

namespace kerbside {

class Garage;
class Image;

/// The base of the cells of the garage's carousels.
class CarouselCell : public ListCell {
public:
    Ref<Image> view;
    Ref<SceneObject> lockObj;
    // The source fills these in whenever it takes the cell.
    Ref<Garage> garage;
    int number = 0;  ///< Its record's index in the unrepeated list.

    static void Describe(TypeInfo<CarouselCell>& type);

    void SetLock(bool isLock);
    /// Tells the garage of the record that was tapped, which has arrived in the middle.
    virtual void JumpOver() = 0;

protected:
    void GlideToMiddle();
    void ShowIcon(const std::string& path);

    int _number = 0;  ///< `number` as it was at the tap.
};

}  // namespace kerbside
