/*
 * A motion made of other motions, laid end to end along its own duration.
 */
#pragma once

#include "engine/tween/Motion.h"

namespace kerbside::tween {

class SequenceMotion : public Motion {
public:
    // Linear, since the factor is the parts' clock, which another ease would bend.
    SequenceMotion() : Motion(0) { ease = Ease::Linear; }

    void Append(std::shared_ptr<Motion> part) { Insert(duration, std::move(part)); }

private:
    struct Part {
        double start;
        std::shared_ptr<Motion> motion;
    };

    void Insert(double start, std::shared_ptr<Motion> part);
    void Show(float factor, int loop) override;
    void SeekParts(double time);

    std::vector<Part> parts;
    double shownTime = -1;
    int currentLoop = 0;
};

}  // namespace kerbside::tween
