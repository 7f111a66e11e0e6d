#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Animator;

/// Marks a passenger template. On a pair, whose figures are its children "police" and "people", it
/// also takes the two to the bus door and has the passenger board.
class DancePeople : public Component {
public:
    std::vector<Ref<Transform>> walkPoints;
    bool walkToTarget = false;
    Ref<Animator> police;
    Ref<Animator> people;
    Ref<Animator> swat;  ///< The animator of a lone figure, which never walks from here.

    static void Describe(TypeInfo<DancePeople>& type);

    /// Stands at the first point facing the second, and walks there if told to. The points are
    /// moved to this object's height. With fewer than two it does nothing.
    void WalkToTarget(std::vector<Ref<Transform>> points, bool startWalk);

    void Init();
    void OnWalkOver3();
    void SetSpeed();
    void PlayDance() {}

    void OnStart() override;

private:
    void Board();
    void FinishBoarding();
};

}  // namespace kerbside
