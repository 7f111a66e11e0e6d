#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Hides an effect that sits three levels under a start marker or two under an end marker.
class EffectShow : public Component {
public:
    void OnStart() override;
};

}  // namespace kerbside
