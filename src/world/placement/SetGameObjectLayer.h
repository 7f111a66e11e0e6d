#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Puts its object and all below it on one layer.
class SetGameObjectLayer : public Component {
public:
    std::string targetlayerName = "Ground";
    bool initInAwake = true;  ///< Acts when it is created rather than when it starts.

    static void Describe(TypeInfo<SetGameObjectLayer>& type);

    /// A name that is no layer's is logged as an error, and changes nothing.
    void SetToTargetLayer();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
