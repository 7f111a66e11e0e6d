#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Gives the camera on its object a drawing distance for each layer.
class CameraCullByDistanceWithLayer : public Component {
public:
    static constexpr size_t layerCount = 32;

    std::vector<std::string> layerName{layerCount};  ///< Only a reminder for designers.
    /// Metres, by layer number; 0 or no entry means the far plane.
    std::vector<float> cullDistance = std::vector<float>(layerCount);

    static void Describe(TypeInfo<CameraCullByDistanceWithLayer>& type);

    void ApplyConfugration();
    /// For designers: sets every distance to the far plane's.
    void DefaultData();
    /// For designers: does so where none is given.
    void FreashData();

    void OnStart() override { ApplyConfugration(); }
};

}  // namespace kerbside
