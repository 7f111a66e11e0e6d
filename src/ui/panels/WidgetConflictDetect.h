#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/panels/WidgetName.h"

namespace kerbside {

class RectTransform;

/// Gives parts of the interface another look while certain panels are open.
class WidgetConflictDetect : public Component {
public:
    using WidgetName = Zolvi::Widget::WidgetName;

    std::vector<WidgetName> conflictWidgets;  ///< The items are available while none is open.
    bool requireTopWidget = true;             ///< A panel under another does not count.

    std::vector<Ref<SceneObject>> setActiveItems;         ///< Active while available.
    std::vector<Ref<SceneObject>> setInverseActiveItems;  ///< Active while not.
    std::vector<Ref<RectTransform>> scaleItems;
    Vec3 availableStateScale{1};
    Vec3 unAvailableStateScale{1};
    std::vector<Ref<RectTransform>> positionItems;
    Vec3 availableStatePosition;
    Vec3 unAvailableStatePosition;

    static void Describe(TypeInfo<WidgetConflictDetect>& type);

    static bool CheckWidgetContainInList(const std::vector<WidgetName>& ids, bool requireTopWidget);
    static bool CheckIsTargetWidgetState(WidgetName id, bool requireTopWidget);
    bool CheckAvailable() const;

    /// Applies the look of the state last found.
    void SetState();
    void SetState(bool flag);
    void SetScale(Vec3 scale);
    void SetPosition(Vec3 position);

    void OnStart() override;
    void OnFrame() override;

private:
    bool stateFlag = false;
    bool preStateFlag = true;
};

}  // namespace kerbside
