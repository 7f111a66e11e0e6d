#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// A full-screen tip that stops time until the player taps it away.
class Tip : public Component {
public:
    bool readOver = false;  ///< It has been shown for long enough to be closed.

    static void Describe(TypeInfo<Tip>& type);

    void OnStart() override;
    void OnFrame() override;
};

/// A designer's note on a trigger.
class TipTrigrt : public Component {
public:
    std::string tip;

    static void Describe(TypeInfo<TipTrigrt>& type);
};

}  // namespace kerbside
