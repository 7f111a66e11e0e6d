/*
 * Runs the stack of open panels, with the top at index 0 of m_stack. A push looks up the panel's
 * row, hides or keeps the old top, then obtains, places, initialises and shows the new panel
 * before it enters the stack. A pop shows the panel at index 1 again and then closes its target.
 * m_pooledWidgets is the wider list: it also holds closed panels that are kept for reuse and those
 * still playing their hide tween. The public calls that read the top by index first drop null
 * entries or accept a null result.
 */
#include "ui/panels/WidgetManager.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/panels/CompositieWidget.h"
#include "ui/panels/UITween.h"
#include "ui/panels/WidgetDatabase.h"

namespace kerbside::Zolvi::Widget {
namespace {

float RealTime() {
    return static_cast<float>(Time::Real());
}

// Gives the first match in list order and skips null entries. In m_stack that is the match nearest
// the top, in m_pooledWidgets the one made earliest.
Ref<Widget> FirstWithId(const std::vector<Ref<Widget>>& widgets, WidgetName id) {
    for (const Ref<Widget>& widget : widgets) {
        if (widget && widget->Id() == id) return widget;
    }
    return nullptr;
}

}  // namespace

void WidgetManager::Describe(TypeInfo<WidgetManager>& type) {
    // Push, Pop and PushWidgets have several overloads, so a bare member pointer would be
    // ambiguous; Overload picks the signature to register.
    type.Field("debugLog", &WidgetManager::debugLog)
        .Field("m_parent", &WidgetManager::m_parent)
        .Property("nowStackSize", &WidgetManager::nowStackSize)
        .Method("Push", Overload<const WidgetPushData&>(&WidgetManager::Push))
        .Method("Pop", Overload<bool>(&WidgetManager::Pop), true)
        .Method("SetPopOver", &WidgetManager::SetPopOver)
        .Method("PopAllWidgets", &WidgetManager::PopAllWidgets)
        .Method("UnWindStack", &WidgetManager::UnWindStack)
        .Method("UpdateWidget", &WidgetManager::UpdateWidget)
        .Method("ClearNullItems", &WidgetManager::ClearNullItems)
        .Method("ResourceLoad", &WidgetManager::ResourceLoad)
        .Method("PushWidgets",
                Overload<const std::vector<WidgetPushData>&>(&WidgetManager::PushWidgets));
}

void WidgetManager::OnCreate() {
    wSingleton::OnCreate();
    if (!m_parent) {
        // The tag is searched only when m_parent has not been set already.
        const Ref<SceneObject> tagged = FindWithTag("Parent");
        if (!tagged) {
            Log::Error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>");
            return;
        }
        m_parent = tagged->GetTransform();
    }
    if (!m_stack.empty()) {
        Log::Error("m_stack is dirty while <color=red>Create new m_stack:</color> -> {}",
                   static_cast<float>(Time::Now()));
    }
    m_stack.clear();
}

Ref<Widget> WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive,
                                bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    if (debugLog) Log::Info("start Push{} --> Time :{}", EnumName(id), RealTime());
    // Must come before GetTopWidget, which reads index 0 as it is: a destroyed panel there would
    // look like an empty stack.
    ClearNullItems();
    const Ref<Widget> top = GetTopWidget();
    if (top && top->Id() == id) return top;

    const WidgetData* data = GetWidgetData(id);
    // Checked before the old top is touched, so a failed push changes neither its visibility nor
    // its place.
    if (!data || !data->perfabPath.Get<Widget>()) {
        Log::Error("The panel database has no panel for {}", EnumName(id));
        return nullptr;
    }
    if (top) {
        // The old top leaves the stack when lastActive is false, and also when both panels are
        // dialogs, whatever lastActive says. A later Pop then cannot bring it back, because
        // ShowSecond looks only at the stack.
        if (!lastActive || (data->dialogWidget && top->IsDialogWidget())) {
            top->Hide(isPlayHideTween);
            std::erase(m_stack, top);
        }
        top->SetInteractable(lastInteractive);
    }

    const Ref<Widget> widget = Obtain(*data);
    Place(*widget, firstChild);
    widget->Init();
    widget->Show(isPlayShowTween);
    // A kept panel may still be open further down.
    std::erase(m_stack, widget);
    m_stack.insert(m_stack.begin(), widget);
    return widget;
}

Ref<Widget> WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween,
                                bool lastActive, bool lastInteractive, bool firstChild,
                                bool isPlayShowTween) {
    // The composite is used only when id has no row of its own. If id has a row, compositieId is
    // ignored and id is pushed directly. If the composite is on top already, the inner Push
    // returns it unchanged and only its tab is switched.
    const bool isTab = compositieId != WidgetName::None && !GetWidgetData(id);
    const Ref<Widget> widget = Push(isTab ? compositieId : id, isPlayHideTween, lastActive,
                                    lastInteractive, firstChild, isPlayShowTween);
    if (const auto composite = widget.As<CompositieWidget>(); composite && isTab) {
        composite->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
    }
    return widget;
}

Ref<Widget> WidgetManager::Push(const WidgetPushData& data) {
    return Push(data.compositieId, data.id, data.isPlayHideTween, data.lastActive,
                data.lastInteractive, data.firstChild, data.isPlayShowTween);
}

Ref<Widget> WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive,
                                       bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Ref<Widget> WidgetManager::PushWidgets(const std::vector<WidgetName>& ids) {
    return PushWidgets(true, true, ids);
}

Ref<Widget> WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween,
                                       const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Ref<Widget> WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild,
                                       bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    Ref<Widget> last;
    for (const WidgetName& id : ids) {
        // Addresses are compared, not ids, so only the last element counts as last even if its id
        // also occurs earlier. With lastActive true and no two dialogs in a row, the ids A, B, C
        // leave C on top, then B, then A.
        last = Push(id, false, lastActive, lastInteractive, firstChild,
                    isPlayShowTween && &id != &ids.back());
    }
    return last;
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& datas) {
    // Pushed in list order, so the first request ends up lowest.
    for (const WidgetPushData& data : datas) Push(data);
}

Ref<Widget> WidgetManager::Obtain(const WidgetData& data) {
    Ref<Widget> widget = FirstWithId(m_pooledWidgets, data.Id);
    // Only a panel flagged as kept is reused. One without the flag may still be in the list
    // because its hide tween is running, and a new push then gets a fresh object.
    if (widget && widget->IsPoolOnLoad()) return widget;

    widget = Instantiate(data.perfabPath)->GetComponent<Widget>();
    widget->SetIsPoolOnLoad(data.PoolOnLoad);
    widget->SetIsDialogWidget(data.dialogWidget);
    // The id and flags come from the database row, not from the template. Later lookups and Close
    // depend on them.
    widget->SetId(data.Id);
    m_pooledWidgets.push_back(widget);
    return widget;
}

void WidgetManager::Place(Widget& widget, bool firstChild) {
    Transform& transform = widget.GetTransform();
    if (const auto scaler = widget.GetComponent<CanvasScaler>()) {
        // Erasing before appending moves a reused canvas to the back, so the list stays ordered by
        // latest placement and holds no canvas twice.
        std::erase(additionParent, scaler);
        additionParent.push_back(scaler);
    } else {
        transform.SetParent(TopAvailableParent(), Keep::LocalPose);
    }
    // Sibling order is relative to the parent, so this has to follow SetParent.
    if (firstChild) {
        transform.SetAsFirstSibling();
    } else {
        transform.SetAsLastSibling();
    }
}

Ref<Transform> WidgetManager::TopAvailableParent() {
    // Canvases go away with their panels; the null entries are dropped here because the loop
    // dereferences each one.
    std::erase(additionParent, nullptr);
    // Searches from the back for the latest canvas that is active. With canvases A and B placed in
    // that order and B inactive, A is chosen; with none active, the panel goes under m_parent.
    for (auto canvas = additionParent.rbegin(); canvas != additionParent.rend(); ++canvas) {
        if ((*canvas)->GetObject().IsActiveInHierarchy()) return (*canvas)->GetTransform();
    }
    return m_parent;
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog) Log::Info("Pop {} -> Time {}", ToText(isPlayShowTween), RealTime());
    ClearNullItems();
    const Ref<Widget> top = GetTopWidget();
    if (!top) {
        Log::Info("<color=red>There is no more Widget in stack:</color> -> {}", RealTime());
        return;
    }
    // Has to run before Close: while the top is still in the stack, index 1 is the panel beneath
    // it. Afterwards that panel would be at index 0.
    ShowSecond(isPlayShowTween);
    Close(top, true);
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog) {
        Log::Error("Pop {} -> {} -> Time {}", EnumName(id), ToText(isPlayShowTween), RealTime());
    }
    ClearNullItems();
    if (!HasItemsOrLog()) return;
    ShowSecond(isPlayShowTween);
    if (const Ref<Widget> widget = GetWidgetOrLog(id)) Close(widget, true);
}

void WidgetManager::SetPopOver(WidgetName id) {
    if (!HasItemsOrLog()) return;
    if (const Ref<Widget> widget = GetWidgetOrLog(id)) Close(widget, false);
}

// Pop itself drops null entries and removes the top, so the stack shrinks each round. Every panel
// beneath is shown briefly, without a tween, before its own turn.
void WidgetManager::PopAllWidgets() {
    while (!m_stack.empty()) Pop(false);
}

void WidgetManager::UnWindStack() {
    m_stack.clear();
    // The list is emptied before the first panel is destroyed, so a change to m_pooledWidgets
    // during DestroyWidget cannot disturb this loop. Kept panels are destroyed too.
    for (const Ref<Widget>& widget : std::exchange(m_pooledWidgets, {})) {
        if (widget) widget->DestroyWidget();
    }
}

void WidgetManager::ShowSecond(bool isPlayShowTween) {
    if (const Ref<Widget> second = GetWidget(1)) {
        // A panel that is not a dialog is shown without a tween even when the flag is true.
        second->Show(isPlayShowTween && second->IsDialogWidget());
    }
}

// Takes the Ref by value, so it does not depend on the stack entry that is erased here.
void WidgetManager::Close(Ref<Widget> widget, bool isPlayTween) {
    widget->Hide(isPlayTween);
    std::erase(m_stack, widget);
    // A kept panel remains in m_pooledWidgets, where Obtain finds it at the next push.
    if (!widget || widget->IsPoolOnLoad()) return;

    // May run after the tween, when the panel could be gone already, hence the second null check.
    const auto discard = Guarded([this, widget] {
        std::erase(m_pooledWidgets, widget);
        if (widget) widget->DestroyWidget();
    });
    // With a tween, destruction is left to its OverCallBack so that the hiding can be seen.
    // Without one, or when the panel has no UITweens, it happens at once.
    if (isPlayTween && widget->UITweens()) {
        widget->UITweens()->OverCallBack = discard;
    } else {
        discard();
    }
}

bool WidgetManager::HasItemsOrLog() const {
    if (m_stack.empty()) Log::Info("<color=red>There is no more item in stack:</color>");
    return !m_stack.empty();
}

Ref<Widget> WidgetManager::GetWidgetOrLog(WidgetName id) const {
    const Ref<Widget> widget = GetWidget(id);
    if (!widget) {
        Log::Info("<color=red>There is no Active Widget by this Id:</color> {}", EnumName(id));
    }
    return widget;
}

Ref<Widget> WidgetManager::GetWidget(WidgetName name) const {
    return FirstWithId(m_stack, name);
}

Ref<Widget> WidgetManager::GetWidget(int index) const {
    // Out of range gives null, which ShowSecond relies on: with one open panel, index 1 finds
    // nothing.
    return index >= 0 && index < nowStackSize() ? m_stack[index] : nullptr;
}

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    const Ref<Widget> top = GetTopWidget();
    if (top && top->Id() == id) return true;
    const auto composite = top.As<CompositieWidget>();
    return composite && composite->CurrentTab() == id;
}

void WidgetManager::UpdateWidget(WidgetName name) {
    if (const Ref<Widget> widget = GetWidget(name)) widget->UpdateWidget();
}

void WidgetManager::ClearNullItems() {
    std::erase(m_stack, nullptr);
    std::erase(m_pooledWidgets, nullptr);
}

const WidgetData* WidgetManager::GetWidgetData(WidgetName id) {
    // Loaded at first use and then held. After a failure m_database stays null, so the next call
    // tries again.
    if (!m_database) m_database = Template("WidgetDatabase").Get<WidgetDatabase>();
    if (!m_database) {
        Log::Error("The target panel's template was not found: {}", EnumName(id));
        return nullptr;
    }
    const std::vector<WidgetData>& entries = m_database->GetDatabase();
    const auto found = std::ranges::find(entries, id, &WidgetData::Id);
    // Points into the database's own vector, so it holds only until rows are added, removed or
    // sorted.
    return found == entries.end() ? nullptr : &*found;
}

void WidgetManager::ResourceLoad(WidgetName id) {
    // Called for the loading alone; the result is dropped. An id without a row does nothing.
    if (const WidgetData* data = GetWidgetData(id)) data->perfabPath.Root();
}

}  // namespace kerbside::Zolvi::Widget
