#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Destroys its object a while after it starts.
class DelayDistroy : public Component {
public:
    float dalaySecond = 10;  ///< Game time.

    static void Describe(TypeInfo<DelayDistroy>& type);

    void OnStart() override;
};

}  // namespace kerbside
