#pragma once

#include <map>
#include <string>

#include "bake/models/ModelLibrary.h"
#include "bake/models/Surface.h"

namespace kerbside::bake {

/// The faces that a definition's items come to, and the pivots of the parts among them.
struct Assembly {
    Surface surface;
    std::map<std::string, Vec3> pivots;
};

/// Works a definition out with its default parameters. Throws ContentError.
Assembly Assemble(const ModelLibrary& library, const ModelLibrary::Definition& definition);

}  // namespace kerbside::bake
