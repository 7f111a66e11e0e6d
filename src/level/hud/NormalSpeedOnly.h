#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Lets pointers reach its canvas group only while game time runs at its normal speed. It guards
/// buttons whose views return to that speed on closing, which must not end a pause or slow motion.
class NormalSpeedOnly : public Component {
public:
    void OnLateFrame() override;
};

}  // namespace kerbside
