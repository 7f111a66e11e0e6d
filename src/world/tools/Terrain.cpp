/*
 * Turns a list of tree records into objects below the terrain. The records lead and the objects
 * follow: Plant throws away everything it planted before and builds it all anew, so a change to
 * the trees has to come in through SetTrees.
 */
#include "world/tools/Terrain.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void TreeInstance::Describe(TypeInfo<TreeInstance>& type) {
    type.Field("position", &TreeInstance::position)
        .Field("prototypeIndex", &TreeInstance::prototypeIndex)
        .Field("widthScale", &TreeInstance::widthScale)
        .Field("heightScale", &TreeInstance::heightScale)
        .Field("rotation", &TreeInstance::rotation)
        .Field("colour", &TreeInstance::colour);
}

void Terrain::Describe(TypeInfo<Terrain>& type) {
    type.Field("size", &Terrain::size)
        .Field("treePrototypes", &Terrain::treePrototypes)
        .Property("trees", &Terrain::Trees, &Terrain::SetTrees);
}

void Terrain::SetTrees(std::vector<TreeInstance> value) {
    trees = std::move(value);
    // The setter can run before the terrain is created; the records are then only stored, and
    // OnCreate plants them.
    if (IsCreated()) Plant();
}

Vec3 Terrain::PositionOf(const TreeInstance& tree) const {
    // With a size of {100, 1, 100} and the corner at {10, 0, 0}, a tree at {0.5, 0, 0.2} stands at
    // {60, 0, 20}. The terrain's rotation plays no part.
    return GetTransform().Position() + tree.position * size;
}

void Terrain::Plant() {
    DestroyNow(wood);
    wood = CreateObject("Trees", GetTransform());
    for (const TreeInstance& tree : trees) {
        // A negative index turns into a huge one here, so the single range test below rejects it
        // too.
        const auto prototype = static_cast<size_t>(tree.prototypeIndex);
        if (!tree.IsStanding() || prototype >= treePrototypes.size()) continue;
        const Ref<SceneObject> copy = Instantiate(
            treePrototypes[prototype],
            {wood->GetTransform(), PositionOf(tree), FromAngles({0, tree.rotation, 0})});
        if (!copy) continue;
        copy->GetTransform().SetLocalScale({tree.widthScale, tree.heightScale, tree.widthScale});
        if (const auto renderer = copy->GetComponent<MeshRenderer>()) renderer->tint = tree.colour;
    }
}

}  // namespace kerbside
