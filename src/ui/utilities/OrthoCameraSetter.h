#pragma once

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Sets up the camera beside it so that a world unit is a design pixel, from (0, 0) upwards.
class OrthoCameraSetter : public Component {
public:
    int targetWidth = 1024;
    int targetHeight = 768;

    static void Describe(TypeInfo<OrthoCameraSetter>& type);

    /// The design size of the one that started last.
    static Vec2 screenSize() { return *screenSize_; }

    void OnStart() override;

private:
    static inline RunLocal<Vec2> screenSize_;
};

}  // namespace kerbside
