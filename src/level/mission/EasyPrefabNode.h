#pragma once

#include <string>
#include <vector>

#include "level/mission/EasyPrefabNodeData.h"

namespace kerbside {

/// Holds a tree of placed objects as a flat list, and builds it under its own object. It also marks
/// each of the placed objects.
class EasyPrefabNode : public Component {
public:
    std::string assetName;
    // Designers' notes.
    std::string tag1;
    std::string tag2;
    std::string tag3;
    bool CreatBySelf = false;  ///< Its children are its own business, and are not captured.
    bool AutoCreat = false;    ///< Builds the list at its start.
    std::vector<EasyPrefabNodeData> nodeList;

    static void Describe(TypeInfo<EasyPrefabNode>& type);

    void OnStart() override;

    /// Replaces the placed children with those of the list.
    void LoadAsset();
    void CleanNodes();

    /// For designers: replaces the list with a capture of the placed children.
    void GetNowData();
    void FreashAssetName() { assetName = Name(); }

private:
    Ref<SceneObject> Build(const EasyPrefabNodeData& record, Transform& parent);
    std::vector<EasyPrefabNodeDataTree> CaptureChildren() const;
    void Flatten(const std::vector<EasyPrefabNodeDataTree>& siblings, int depth);
};

}  // namespace kerbside
