/*
 * Filters mesh renderers in three passes over the same results: by the number of sub-meshes, by
 * the model itself and by words in the model's name. Each pass sees just what the one before left,
 * so a renderer has to get through all three.
 */
#include "world/tools/selector/SelectorMeshFilterCondition.h"

#include "engine/base/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

size_t CountSubMeshes(const MeshRenderer& renderer) {
    const Asset<Model>& model = renderer.GetModel();
    // Without a model the count is 0, which CountFits treats as not several: it passes
    // requireSingleSubMesh and fails requireMultiSubMesh.
    if (!model) return 0;
    const auto* form = renderer.Part().empty() ? &model->Whole() : model->Part(renderer.Part());
    return form ? form->nearMeshes.size() : 0;
}

bool Draws(const MeshRenderer& renderer, const Asset<Model>& model) {
    return renderer.GetModel() == model;
}

// A renderer without a model holds no word, so the except words spare it and a list of expected
// words drops it.
bool ModelNameHolds(const MeshRenderer& renderer, const std::string& word) {
    return renderer.GetModel() && Contains(renderer.GetModel()->Name(), word);
}

}  // namespace

void SelectorMeshFilterCondition::Describe(TypeInfo<SelectorMeshFilterCondition>& type) {
    using Self = SelectorMeshFilterCondition;
    type.Base<SelectorCondition>()
        .Field("exceptMeshs", &Self::exceptMeshs)
        .Field("expectMeshs", &Self::expectMeshs)
        .Field("selfExceptWords", &Self::selfExceptWords)
        .Field("selfExpectWords", &Self::selfExpectWords)
        .Field("requireSingleSubMesh", &Self::requireSingleSubMesh)
        .Field("requireMultiSubMesh", &Self::requireMultiSubMesh);
}

void SelectorMeshFilterCondition::CullResult() {
    KeepIf<MeshRenderer>([&](const MeshRenderer& renderer) {
        return CountFits(CountSubMeshes(renderer), requireSingleSubMesh, requireMultiSubMesh);
    });
    CullByLists<MeshRenderer>(exceptMeshs, expectMeshs, Draws);
    CullByWords<MeshRenderer>(selfExceptWords, selfExpectWords, ModelNameHolds);
}

}  // namespace kerbside
