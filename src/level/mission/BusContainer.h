#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class NPCPersonControl;
class PeoplePrefabLoader;

/// A level's passengers: those aboard, and the pool that new ones are drawn from.
class BusContainer : public Component {
public:
    static inline Ref<BusContainer> sington;

    Ref<PeoplePrefabLoader> peoplePrefabLoader;
    std::vector<Ref<NPCPersonControl>> inbusPersons;

    static void Describe(TypeInfo<BusContainer>& type);

    void OnCreate() override { sington = this; }

    /// Takes a passenger out, but the newest only when there is no other. None from an empty bus.
    Ref<NPCPersonControl> GetRandomInBusPerson();
};

}  // namespace kerbside
