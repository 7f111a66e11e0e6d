#pragma once

#include <string>
#include <vector>

#include "bake/common/Baker.h"
#include "bake/models/ModelLibrary.h"
#include "engine/geometry/ModelData.h"
#include "engine/image/Bitmap.h"

namespace kerbside::bake {

/// Bakes the models, and the pictures drawn from shapes, that are described under "models".
std::vector<Job> ModelJobs(const Folders& folders);

// These throw ContentError, also for an unknown name.
ModelData BakeModel(const ModelLibrary& library, const std::string& name);
Bitmap BakePicture(const ModelLibrary& library, const std::string& name);

}  // namespace kerbside::bake
