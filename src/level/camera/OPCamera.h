#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The camera of a level's opening, which makes half a turn when it is asked to.
class OPCamera : public Component {
public:
    static inline Ref<OPCamera> _instance;

    bool needRotate = false;
    float rotateTime = 1.5f;  ///< Seconds.

    static void Describe(TypeInfo<OPCamera>& type);

    void OnCreate() override { _instance = this; }
    void OnFrame() override;

private:
    float timer = 0;
};

}  // namespace kerbside
