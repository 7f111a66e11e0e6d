#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/panels/IWidget.h"

namespace kerbside {
class CanvasGroup;
}

namespace kerbside::Zolvi::Widget {

class UITween;

using WidgetEvent = Event<>;

/// The base of all panels. It sits on the panel's root, beside a CanvasGroup and usually a panel
/// tween of its own; the end of that tween's hide deactivates the panel.
class Widget : public Component, public IWidget {
public:
    std::vector<Ref<UITween>> uiTweenList;  ///< Further tweens that play with the panel.
    WidgetEvent OnShow;
    WidgetEvent OnHide;

    static void Describe(TypeInfo<Widget>& type);

    WidgetName Id() const final { return m_id; }
    void SetId(WidgetName id) final { m_id = id; }
    bool IsActive() const final { return m_isActive; }
    void SetIsActive(bool active) final { m_isActive = active; }
    bool IsPoolOnLoad() const final { return m_isPool; }
    void SetIsPoolOnLoad(bool pooled) final { m_isPool = pooled; }
    /// A dialog takes the place of another dialog rather than covering it.
    bool IsDialogWidget() const { return m_isDialog; }
    void SetIsDialogWidget(bool dialog) { m_isDialog = dialog; }

    void Init() override {}
    void Show(bool IsPlayTween) final;
    void Hide(bool IsPlayTween) final;
    void UpdateWidget() override {}
    void DestroyWidget() override;

    void SetShow() { Show(false); }
    void SetHide() { Hide(false); }
    void SetInteractable(bool interactable);

    /// The panel's own tween, if it has one.
    Ref<UITween> UITweens();
    /// Logs an error when there is none.
    Ref<kerbside::CanvasGroup> CanvasGroup();

    void OnCreate() override;

private:
    WidgetName m_id = WidgetName::TopBar;
    bool m_isActive = false;
    bool m_isPool = false;
    bool m_isDialog = false;
    Ref<UITween> m_tween;
    Ref<kerbside::CanvasGroup> m_canvasGroup;
};

}  // namespace kerbside::Zolvi::Widget
