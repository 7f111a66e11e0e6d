#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Of its children "0" to "3" it shows the current environment's, for a part of a tile other than
/// its root, such as the edge that marks the road's bounds.
class Variants : public Component {
public:
    void OnStart() override;
};

}  // namespace kerbside
