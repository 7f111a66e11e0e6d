#pragma once

#include "engine/base/Resources.h"
#include "world/tools/selector/SelectorCondition.h"

namespace kerbside {

class Model;

/// Culls mesh renderers by their models. A model has a sub-mesh for each slot of each part.
class SelectorMeshFilterCondition : public SelectorCondition {
public:
    std::vector<Asset<Model>> exceptMeshs;
    std::vector<Asset<Model>> expectMeshs;
    // Parts of the model's name, in the same letter case.
    std::vector<std::string> selfExceptWords;
    std::vector<std::string> selfExpectWords;
    bool requireSingleSubMesh = false;
    bool requireMultiSubMesh = false;

    static void Describe(TypeInfo<SelectorMeshFilterCondition>& type);

    void Reset() override { ResetFor("MeshRenderer"); }
    void CullResult() override;
};

}  // namespace kerbside
