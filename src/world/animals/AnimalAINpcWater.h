#pragma once

#include "world/animals/AnimalAINpc.h"

namespace kerbside {

/// An animal that swims while its `WaterFix` finds water below it.
class AnimalAINpcWater : public AnimalAINpc {
public:
    std::string swim;
    bool Inwater = false;

    static void Describe(TypeInfo<AnimalAINpcWater>& type);

private:
    void ShowGait(DinosaurStates gait) override;
};

}  // namespace kerbside
