#pragma once

#include <vector>

#include "ui/panels/Widget.h"
#include "ui/panels/WidgetPushData.h"
#include "ui/panels/wSingleton.h"

namespace kerbside {
class CanvasScaler;
class WidgetDatabase;
struct WidgetData;
}  // namespace kerbside

namespace kerbside::Zolvi::Widget {

/// The scene's stack of open panels. See WidgetPushData for the flags of a push.
class WidgetManager : public wSingleton<WidgetManager> {
public:
    bool debugLog = false;
    /// Of panels that bring no canvas; by default the object tagged "Parent".
    Ref<Transform> m_parent;

    static void Describe(TypeInfo<WidgetManager>& type);

    /// Does nothing to a panel that is on top already. When no panel can be made, it logs an error,
    /// leaves the stack as it is and gives none.
    Ref<Widget> Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                     bool firstChild, bool isPlayShowTween);
    Ref<Widget> Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                     bool lastInteractive, bool firstChild, bool isPlayShowTween);
    Ref<Widget> Push(const WidgetPushData& data);
    /// Without tweens.
    Ref<Widget> SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);

    // These give the last panel, which never plays its show tween.
    Ref<Widget> PushWidgets(const std::vector<WidgetName>& ids);
    Ref<Widget> PushWidgets(bool lastActive, bool isPlayShowTween,
                            const std::vector<WidgetName>& ids);
    Ref<Widget> PushWidgets(bool lastActive, bool lastInteractive, bool firstChild,
                            bool isPlayShowTween, const std::vector<WidgetName>& ids);
    void PushWidgets(const std::vector<WidgetPushData>& datas);

    // The panel always plays its hide tween. The flag is for a dialog beneath, which is shown
    // again.
    void Pop(bool isPlayShowTween);
    void Pop(WidgetName id, bool isPlayShowTween);
    /// Closes a panel at once, and touches no other.
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    /// Destroys every panel that the stack has made, without hiding any.
    void UnWindStack();

    // Index 0 is the top. All give none when there is no such panel.
    Ref<Widget> GetWidget(WidgetName name) const;
    Ref<Widget> GetWidget(int index) const;
    Ref<Widget> GetTopWidget() const { return GetWidget(0); }
    int nowStackSize() const { return static_cast<int>(m_stack.size()); }

    /// Whether it is the top panel or that panel's current tab.
    bool CheckTopWidget(WidgetName id) const;
    bool CheckWidget(WidgetName id) const { return static_cast<bool>(GetWidget(id)); }
    void UpdateWidget(WidgetName name);
    /// Forgets the panels that other code has destroyed.
    void ClearNullItems();

    /// Null when the database has no such entry.
    const WidgetData* GetWidgetData(WidgetName id);
    /// Reads a panel's template ahead of its first push.
    void ResourceLoad(WidgetName id);

    void OnCreate() override;

private:
    Ref<Widget> Obtain(const WidgetData& data);
    void Place(Widget& widget, bool firstChild);
    Ref<Transform> TopAvailableParent();
    void ShowSecond(bool isPlayShowTween);
    void Close(Ref<Widget> widget, bool isPlayTween);
    Ref<Widget> GetWidgetOrLog(WidgetName id) const;
    bool HasItemsOrLog() const;

    std::vector<Ref<CanvasScaler>> additionParent;  ///< The canvases that panels have brought.
    std::vector<Ref<Widget>> m_stack;
    std::vector<Ref<Widget>> m_pooledWidgets;  ///< All that were made and still exist.
    Ref<WidgetDatabase> m_database;
};

}  // namespace kerbside::Zolvi::Widget
