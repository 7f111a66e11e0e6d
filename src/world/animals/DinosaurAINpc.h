#pragma once

#include "world/animals/AiBase.h"

namespace kerbside {

/// An animal whose animator chooses the clips from its parameters.
class DinosaurAINpc : public AiBase {
public:
    void animatorTest(float pace, Vec3 along) override { Stride(pace, along); }
    void doAi() override;
    void walk() override;
    void idle() override { Rest(); }
    void Vigilant() override;

protected:
    static constexpr float panicFactor = 1.3f;
};

}  // namespace kerbside
