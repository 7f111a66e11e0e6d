#pragma once

#include "world/animals/Wanderer.h"

namespace kerbside {

/// An animal that needs no spawner and takes no notice of vehicles.
class DinosaurAI : public Wanderer {
public:
    static void Describe(TypeInfo<DinosaurAI>& type);

    void thinking() override;
    void startWalk() { state = DinosaurStates::run; }

    void OnFrame() override;

private:
    float SecondsBetweenDecisions() const override { return 10; }
};

}  // namespace kerbside
