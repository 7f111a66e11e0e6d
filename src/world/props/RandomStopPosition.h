#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps one of several start points, as the top-level object "CarStartPoint".
class RandomStopPosition : public Component {
public:
    std::vector<Ref<SceneObject>> stopPoints;
    bool initInAwake = false;  ///< Chooses when it is created rather than when it starts.

    static void Describe(TypeInfo<RandomStopPosition>& type);

    void RandomStopPoint();

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
