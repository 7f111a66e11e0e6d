#pragma once

#include "bake/common/Baker.h"

namespace kerbside::bake {

/// Turns the SVG files under art/ into sprites: a PNG each, with its density and border beside it.
std::vector<Job> PictureJobs(const Folders& folders);

}  // namespace kerbside::bake
