/*
 * Opens and closes a panel together with its own tween and any further ones. Show switches the
 * object on before it plays the tweens. A played Hide leaves the object on until the panel's own
 * tween is over, and that tween's OverCallBack then switches it off.
 */
#include "ui/panels/Widget.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/UITween.h"

namespace kerbside::Zolvi::Widget {

void Widget::Describe(TypeInfo<Widget>& type) {
    type.Field("m_id", &Widget::m_id)
        .Field("uiTweenList", &Widget::uiTweenList)
        .Field("OnShow", &Widget::OnShow)
        .Field("OnHide", &Widget::OnHide)
        .Property("IsActive", &Widget::IsActive)
        .Method("Init", &Widget::Init)
        .Method("Show", &Widget::Show, true)
        .Method("Hide", &Widget::Hide, true)
        .Method("SetShow", &Widget::SetShow)
        .Method("SetHide", &Widget::SetHide)
        .Method("UpdateWidget", &Widget::UpdateWidget)
        .Method("DestroyWidget", &Widget::DestroyWidget);
}

void Widget::OnCreate() {
    m_tween = GetComponent<UITween>();
}

void Widget::Show(bool IsPlayTween) {
    OnShow.Raise();
    GetObject().SetActive(true);

    UITween::List tweens = uiTweenList;
    // Goes into a copy, so uiTweenList stays as it was. The entry may be null, which Selection
    // skips.
    tweens.insert(tweens.begin(), UITweens());
    // A hide that is still running would take the panel away again when it ends.
    UITween::Selection(tweens).ForEach([](UITween& tween) {
        if (tween.isHide) tween.Cancel();
    });
    // The previous state is ignored, so showing a panel that is shown already plays its tweens
    // again.
    UITween::ToggleToState(tweens, true, true, !IsPlayTween);

    m_isActive = true;
    SetInteractable(true);
}

void Widget::Hide(bool IsPlayTween) {
    OnHide.Raise();
    // Guarded because the callback may be called much later, and UITween leaves the care of
    // captures to whoever sets it.
    const auto deactivate = Guarded([this] { GetObject().SetActive(false); });
    if (const Ref<UITween> own = UITweens()) {
        if (IsPlayTween) {
            // Must be set before the hide starts, so that it is in place when TweenOver looks for
            // it.
            own->OverCallBack = deactivate;
            own->Hide();
        } else {
            own->SetHide();
        }
    }
    UITween::ToggleToState(uiTweenList, false, true, !IsPlayTween);
    // SetHide does not run OverCallBack, so the object is switched off directly.
    if (!IsPlayTween) deactivate();
    // IsActive turns false at once, even while the hide is still playing.
    m_isActive = false;
}

void Widget::DestroyWidget() {
    Destroy(GetObject());
}

void Widget::SetInteractable(bool interactable) {
    if (const auto group = CanvasGroup()) group->interactable = interactable;
}

// The search is repeated here for calls that come before OnCreate.
Ref<UITween> Widget::UITweens() {
    if (!m_tween) m_tween = GetComponent<UITween>();
    return m_tween;
}

// The class name is qualified because this method hides it inside Widget.
Ref<kerbside::CanvasGroup> Widget::CanvasGroup() {
    if (!m_canvasGroup) m_canvasGroup = GetComponent<kerbside::CanvasGroup>();
    if (!m_canvasGroup) Log::Error("Please attach a CanvasGroup to the panel {}", Path());
    return m_canvasGroup;
}

}  // namespace kerbside::Zolvi::Widget
