#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside::playtest {

/// Put on a vehicle, it counts what solid it runs into: buildings, scenery and other vehicles.
/// The ground, tree crowns and people are left out, and so is a thief, who is there to be caught.
class Bumps : public Component {
public:
    static void Describe(TypeInfo<Bumps>& type);

    int Count() const { return static_cast<int>(touched.size()); }
    /// The names of what it touched, in order.
    const std::vector<std::string>& Touched() const { return touched; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    std::vector<std::string> touched;
};

}  // namespace kerbside::playtest
