/*
 * Keeps the enabled listeners of a run in the order in which they were enabled. When the last one
 * is disabled, the one before it takes over again.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/base/PerRun.h"

namespace kerbside {
namespace {

RunLocal<std::vector<Ref<AudioListener>>> listeners;

}  // namespace

Ref<AudioListener> AudioListener::Current() {
    return listeners->empty() ? nullptr : listeners->back();
}

void AudioListener::OnEnable() {
    listeners->push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(*listeners, this);
}

}  // namespace kerbside
