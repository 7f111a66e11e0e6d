#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

/// Keeps the score of a level whose steps include thieves. It stands beside the level's register,
/// and after whatever places the steps.
class Chase : public Component {
public:
    Ref<Transform> opening;  ///< Moved to the first thief.
    int escapesAllowed = 0;
    Event<int> onBegin;  ///< With the number of thieves.
    Event<> onCatch;
    Event<> onLost;  ///< One thief too many has escaped.

    static void Describe(TypeInfo<Chase>& type);

    void OnStart() override;

    void CountEscape();
};

}  // namespace kerbside
