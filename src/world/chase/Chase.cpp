/*
 * Opens a chase and judges its escapes. On start it checks that the thieves' runs follow one
 * another along the lane, enlists each robber with the register and announces their number;
 * afterwards the ThiefNode steps report to it as each fate is settled.
 */
#include "world/chase/Chase.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "level/rule/CarParkGameRule.h"
#include "world/chase/ThiefNode.h"
#include "world/chase/ThiefRoadContorller.h"

namespace kerbside {

void Chase::Describe(TypeInfo<Chase>& type) {
    type.Field("opening", &Chase::opening)
        .Field("escapesAllowed", &Chase::escapesAllowed)
        .Field("onBegin", &Chase::onBegin)
        .Field("onCatch", &Chase::onCatch)
        .Field("onLost", &Chase::onLost);
}

void Chase::OnStart() {
    const std::vector<Ref<ThiefNode>> steps = GetComponentsInChildren<ThiefNode>();
    if (steps.empty()) return Log::Fault("{}: a chase needs a thief", Path());

    float taken = 0;
    for (const Ref<ThiefNode>& step : steps) {
        // Road points would send on any thief who crossed them.
        if (step->From() < taken) {
            Log::Fault("{}: a thief starts {:.0f} m before the last one's run is over", Path(),
                       taken - step->From());
        }
        // A run from 20 m with a reach of 150 m takes the road up to 173 m. A next thief at 170 m
        // is reported, yet still enlisted.
        taken = step->From() + step->reach + 3;
        GetComponent<ThiefRoadContorller>()->Enlist(step->robber);
    }
    const Transform& first = steps.front()->GetTransform();
    opening->SetPose(first.Position(), first.Rotation());
    onBegin.Raise(static_cast<int>(steps.size()));
}

void Chase::CountEscape() {
    // Counts before comparing: with one escape allowed, a count of 2 raises the event, and so does
    // each later escape.
    if (++CarParkGameRule::single->ThiefMiss > escapesAllowed) onLost.Raise();
}

}  // namespace kerbside
