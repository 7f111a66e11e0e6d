/*
 * Converts between placed objects and a flat list of records whose depths describe the tree.
 * LoadAsset clears the marked children and builds the list from front to back, each record under
 * the latest one that is a level higher. GetNowData goes the other way: CaptureChildren reads the
 * objects into a tree, and Flatten writes that tree out parent first, which is the order LoadAsset
 * needs.
 */
#include "level/mission/EasyPrefabNode.h"

#include "engine/scene/TypeInfo.h"
#include "level/mission/EasyPrefabExData.h"
#include "world/roads/RoadMapCreator.h"

namespace kerbside {

void EasyPrefabNode::Describe(TypeInfo<EasyPrefabNode>& type) {
    type.Field("assetName", &EasyPrefabNode::assetName)
        .Field("tag1", &EasyPrefabNode::tag1)
        .Field("tag2", &EasyPrefabNode::tag2)
        .Field("tag3", &EasyPrefabNode::tag3)
        .Field("CreatBySelf", &EasyPrefabNode::CreatBySelf)
        .Field("AutoCreat", &EasyPrefabNode::AutoCreat)
        .Field("nodeList", &EasyPrefabNode::nodeList)
        .Method("LoadAsset", &EasyPrefabNode::LoadAsset)
        .Method("CleanNodes", &EasyPrefabNode::CleanNodes)
        .Method("GetNowData", &EasyPrefabNode::GetNowData)
        .Method("FreashAssetName", &EasyPrefabNode::FreashAssetName);
}

void EasyPrefabNode::OnStart() {
    if (AutoCreat) LoadAsset();
}

void EasyPrefabNode::LoadAsset() {
    CleanNodes();
    // `parents[d]` is the object that a record of depth d goes under. For depths 0, 1, 1, 0 the
    // first copy becomes `parents[1]` and takes the next two records, and the last record goes
    // under the holder again.
    std::vector<Ref<Transform>> parents{GetTransform()};
    for (const EasyPrefabNodeData& record : nodeList) {
        // A record may be at most one level deeper than the one before it. A failure ends the
        // build, and the objects built so far stay.
        if (!record.prefab || record.depth < 0 || record.depth >= std::ssize(parents)) {
            Log::Fault("{}: a record of the node list has no template, or no parent at depth {}",
                       Path(), record.depth);
            return;
        }
        const Ref<SceneObject> copy = Build(record, *parents[record.depth]);
        if (!copy) return;
        // Drops the deeper levels of the previous branch, so that later records cannot end up
        // under them.
        parents.resize(record.depth + 1);
        parents.emplace_back(copy->GetTransform());
    }
}

Ref<SceneObject> EasyPrefabNode::Build(const EasyPrefabNodeData& record, Transform& parent) {
    Vec3 position = parent.PointToWorld(record.position);
    Quat rotation = parent.Rotation();
    // With a place, the pose comes from the road and not from the parent, though the copy is still
    // attached to the parent. Only such records need a RoadMapCreator above this node.
    if (!record.place.empty()) {
        const auto place = GetComponentInParents<RoadMapCreator>()->Locate(record.place);
        if (!place) return nullptr;
        position = place->position + place->rotation * record.position;
        rotation = place->rotation;
    }

    const Ref<SceneObject> copy =
        Instantiate(record.prefab, {parent, position, rotation * FromAngles(record.angle)});
    if (!copy) return nullptr;
    copy->GetTransform().SetLocalScale(record.scale);
    // Comes after the pose and scale, so that an override which places things, as EscortNode's
    // does, works on an object already in position.
    if (const auto data = copy->GetComponent<EasyPrefabExData>()) data->SetExData(record.exData);
    return copy;
}

// Children without an EasyPrefabNode are left in place.
void EasyPrefabNode::CleanNodes() {
    for (const Ref<Transform>& child : GetTransform().Children()) {
        // At once, because steps find each other by their order among their siblings.
        if (child->GetComponent<EasyPrefabNode>()) DestroyNow(child->GetObject());
    }
}

void EasyPrefabNode::GetNowData() {
    nodeList.clear();
    Flatten(CaptureChildren(), 0);
}

std::vector<EasyPrefabNodeDataTree> EasyPrefabNode::CaptureChildren() const {
    std::vector<EasyPrefabNodeDataTree> captured;
    for (const Transform* child : GetTransform().ChildList()) {
        const Ref<EasyPrefabNode> node = child->GetComponent<EasyPrefabNode>();
        // An unmarked child is left out together with all that lies below it.
        if (!node) continue;

        EasyPrefabNodeDataTree& tree = captured.emplace_back();
        tree.name = node->assetName;
        tree.prefab = Template(child->GetObject().TemplateName());
        tree.position = child->LocalPosition();
        tree.angle = child->LocalAngles();
        tree.scale = child->LocalScale();
        if (const auto data = child->GetComponent<EasyPrefabExData>()) {
            // Refills `dataList` from the current fields; without it the copy would hold older
            // values.
            data->GetExData();
            tree.exData = data->dataList;
        }
        if (!node->CreatBySelf) tree.list = node->CaptureChildren();
    }
    return captured;
}

void EasyPrefabNode::Flatten(const std::vector<EasyPrefabNodeDataTree>& siblings, int depth) {
    for (const EasyPrefabNodeDataTree& tree : siblings) {
        // The cast keeps only the record's part of the tree, without its `list`. The place stays
        // empty, so captured positions are relative to the parent.
        nodeList.push_back({PlacedPrefab(tree), "", depth, &tree == &siblings.front()});
        Flatten(tree.list, depth + 1);
    }
}

}  // namespace kerbside
