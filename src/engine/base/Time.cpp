/*
 * Advances real and game time frame by frame and pays game time out in fixed physics steps.
 * BeginFrame adds the frame's game time to a backlog, and NextPhysicsStep takes one step from it
 * per call until it returns false; what is left carries over to the next frame.
 */
#include "engine/base/Time.h"

#include <algorithm>

#include "engine/base/PerRun.h"

namespace kerbside {
namespace {

struct Clocks {
    double now = 0;
    double real = 0;
    double unsimulated = 0;
    int64_t frame = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inPhysicsStep = false;
};

RunLocal<Clocks> clocks;

}  // namespace

float Time::Delta() {
    return clocks->inPhysicsStep ? physicsStep : clocks->delta;
}
float Time::UnscaledDelta() {
    return clocks->unscaledDelta;
}
double Time::Now() {
    return clocks->now;
}
double Time::Real() {
    return clocks->real;
}
int64_t Time::Frame() {
    return clocks->frame;
}
float Time::Scale() {
    return clocks->scale;
}
void Time::SetScale(float scale) {
    clocks->scale = std::max(0.0f, scale);
}
float Time::PhysicsBlend() {
    return static_cast<float>(clocks->unsimulated / physicsStep);
}

void Time::BeginFrame(double realSeconds) {
    Skip(realSeconds);
    // The cap applies before the scale: a frame of 0.5 s at scale 2 takes 0.2 s of game time.
    clocks->delta = std::min(clocks->unscaledDelta, longestFrame) * clocks->scale;
    clocks->now += clocks->delta;
    clocks->unsimulated += clocks->delta;
}

void Time::Skip(double realSeconds) {
    ++clocks->frame;
    clocks->real += realSeconds;
    clocks->unscaledDelta = static_cast<float>(realSeconds);
    clocks->delta = 0;
}

bool Time::NextPhysicsStep() {
    // The call that returns false also makes Delta() give the frame's length again.
    clocks->inPhysicsStep = clocks->unsimulated >= physicsStep;
    if (clocks->inPhysicsStep) clocks->unsimulated -= physicsStep;
    return clocks->inPhysicsStep;
}

}  // namespace kerbside
