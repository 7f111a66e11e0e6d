#pragma once

#include "bake/common/Baker.h"

namespace kerbside::bake {

/// Synthesises every audio/clips/NAME.yaml into audio/NAME.wav.
std::vector<Job> SoundJobs(const Folders& folders);

}  // namespace kerbside::bake
