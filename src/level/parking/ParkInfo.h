#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Image;

/// The bar that fills while a vehicle stands in a bay.
class ParkInfo : public Component {
public:
    Ref<Image> bar;

    static void Describe(TypeInfo<ParkInfo>& type);

    /// From 0 to 1.
    void SetBar(float t);
};

}  // namespace kerbside
