/*
 * Runs a drop-down box: one element shows the chosen text, and a list of elements cloned from a
 * prefab unfolds beside it. Init builds the elements, lays them out, sets the value and folds the
 * list, so it has to run before the box is used. Later choices go through SetValue, which checks
 * the text against `itemList`, raises the event and refreshes the labels. ToggleFold moves the
 * list and its backdrop in the hierarchy and animates scale, alpha and arrow.
 */
#include "ui/dropdown/DropDownItem.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "ui/dropdown/DropDownItemElement.h"

namespace kerbside {

namespace {

using Direction = DropDownItem::DropDownDirction;

Vec2 UnitVector(Direction direction) {
    // Indexed by the enum's number, so the order has to stay Up, Down, Left, Right.
    const Vec2 vectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return vectors[static_cast<int>(direction)];
}

LayoutAxis AxisOf(Direction direction) {
    return UnitVector(direction).x != 0 ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
}

void SetAnchorAndPivot(RectTransform& rect, Vec2 point, Vec2 position) {
    rect.AnchorTo(point);
    rect.SetAnchoredPosition(position);
}

void ForEachBox(const DropDownItem::Boxes& boxes, std::string_view complaint,
                const std::function<void(DropDownItem&)>& action) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i]) {
            action(*boxes[i]);
        } else {
            Log::Error("{}{} -> {:.2f}", complaint, i, Time::Real());
        }
    }
}

/// Keeps the place and the size on the screen, also of a stretched rectangle.
void MoveUnder(Transform& moved, Ref<Transform> parent) {
    // Measured before the parent changes, because a stretched rectangle takes its size from its
    // parent.
    const Vec2 size = RectOf(moved).Size();
    moved.SetParent(parent);
    moved.SetAsLastSibling();
    RectOf(moved).SetSize(size);
}

}  // namespace

void DropDownItem::Describe(TypeInfo<DropDownItem>& type) {
    type.Field("alignElementWithContent", &DropDownItem::alignElementWithContent)
        .Field("AutoInit", &DropDownItem::AutoInit)
        .Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime)
        .Field("foldFlag", &DropDownItem::foldFlag)
        .Field("direction", &DropDownItem::direction)
        .Field("foldArrowRotation", &DropDownItem::foldArrowRotation)
        .Field("unfoldArrowRotation", &DropDownItem::unfoldArrowRotation)
        .Field("foldArrowFlag", &DropDownItem::foldArrowFlag)
        .Field("selectValue", &DropDownItem::selectValue)
        .Field("itemPrefab", &DropDownItem::itemPrefab)
        .Field("itemButtonRoot", &DropDownItem::itemButtonRoot)
        .Field("menuBgMask", &DropDownItem::menuBgMask)
        .Field("_menuRoot", &DropDownItem::_menuRoot)
        .Field("itemList", &DropDownItem::itemList)
        .Field("itemButtons", &DropDownItem::itemButtons)
        .Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent)
        .Field("unfoldScale", &DropDownItem::unfoldScale)
        .Property("Value", &DropDownItem::Value)
        .Method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init))
        .Method("Init",
                static_cast<void (DropDownItem::*)(const std::string&)>(&DropDownItem::Init))
        .Method("UpdateSizeInfo", Overload<>(&DropDownItem::UpdateSizeInfo))
        .Method("UpdateSizeInfo", Overload<DropDownDirction>(&DropDownItem::UpdateSizeInfo))
        .Method("ToggleFold", Overload<>(&DropDownItem::ToggleFold))
        .Method("ToggleFold", Overload<bool>(&DropDownItem::ToggleFold))
        .Method("SetValue", &DropDownItem::SetValue)
        .Method("SetSortOrder", &DropDownItem::SetSortOrder)
        .Method("OnElementToggle", &DropDownItem::OnElementToggle);
}

void DropDownItem::OnStart() {
    if (AutoInit) tween::DelayedCall(this, autoInitDelayTime, [this] { Init(); });
}

// The comparison uses the checked text, so a second unknown text in a row is logged again but
// raises no event. Listeners run before the labels are refreshed: they read the new Value() while
// the select box still shows the old text.
void DropDownItem::SetValue(const std::string& value) {
    const std::string checked = CheckTargetSelect(value);
    if (checked == _value) return;
    _value = checked;
    ValueChangeEvent.Raise(this);
    UpdateSelectText();
}

Transform& DropDownItem::menuRoot() {
    if (!_menuRoot) _menuRoot = GetTransform();
    return *_menuRoot;
}

Ref<Canvas> DropDownItem::rootCanvas() {
    // Kept once found; while there is none, each call searches again from the top of the
    // hierarchy.
    if (!_rootCanvas) _rootCanvas = GetTransform().Root().GetComponentInChildren<Canvas>();
    return _rootCanvas;
}

void DropDownItem::Init(const Items& targetList) {
    // An empty list counts as keeping the value, so that front() is not called on an empty vector.
    const bool keepsValue = targetList.empty() || std::ranges::count(targetList, _value) > 0;
    Init(targetList, keepsValue ? _value : targetList.front());
}

void DropDownItem::Init(const Items& targetList, const std::string& selectItem) {
    itemList = targetList;
    itemPrefab->GetObject().SetActive(false);
    MatchSelectBox(*itemButtonRoot);
    MatchSelectBox(itemPrefab->elementRect());
    BuildElements();
    UpdateSizeInfo();
    // A fold still running would go on writing the scale after it is set here.
    tween::KillByTarget(itemButtonRoot);
    itemButtonRoot->SetLocalScale(foldFlag ? foldScale : unfoldScale);

    // Assigned first so that SetValue sees no change and stays silent for a listed item. A text
    // that is not listed still becomes empty there, and that does raise the event. As SetValue
    // returns early without a change, the labels are refreshed separately.
    _value = selectItem;
    SetValue(selectItem);
    UpdateSelectText();
    ToggleFold(true);
}

void DropDownItem::Init(const Items& targetList, const std::string& selectItem,
                        const Boxes& items) {
    ForEachBox(items, "Init items Null Element Item At Index ",
               [&](DropDownItem& box) { box.Init(targetList, selectItem); });
}

void DropDownItem::AddListener(Ref<Object> owner,
                               const std::function<void(Ref<DropDownItem>)>& call,
                               const Boxes& items) {
    ForEachBox(items, "AddListener items Null Element Item At Index ",
               [&](DropDownItem& box) { box.ValueChangeEvent.Listen(owner, call); });
}

// Places the elements in a row that starts past the select box. For Down, `way` is (0, -1),
// `nearEdge` is (0.5, 1), the middle of the top edge, and `foldScale` is (1, 0, 1), flat along the
// row. With a select box 40 high and three items of 30, the elements sit at -40, -70 and -100, and
// the root becomes 130 long, select box included.
void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    direction = targetDirection;
    const Vec2 way = UnitVector(direction);
    const Vec2 offset = way * selectValue->size();
    const Vec2 interval = way * itemPrefab->size();
    const Vec2 nearEdge = (1.0f - way) * 0.5f;
    foldScale = {1.0f - glm::abs(way), 1};

    Vec2 position = offset;
    for (const Ref<DropDownItemElement>& element : itemButtons) {
        SetAnchorAndPivot(element->elementRect(), nearEdge, position);
        element->GetObject().SetActive(true);
        position += interval;
    }
    SetAnchorAndPivot(itemPrefab->elementRect(), nearEdge, {});
    SetAnchorAndPivot(*itemButtonRoot, nearEdge, {});
    itemButtonRoot->SetSize(AxisOf(direction), Length(position));
}

void DropDownItem::ToggleFold(bool flag) {
    SetSortOrder(!flag);
    foldFlag = flag;

    const Vec3 scale = flag ? foldScale : unfoldScale;
    tween::KillByTarget(itemButtonRoot);
    // The time follows the distance left, so reversing a half-finished fold takes half as long:
    // from (1, 0.5, 1) to (1, 1, 1) is 0.5, which gives 0.25 seconds.
    tween::Scale(itemButtonRoot, scale,
                 foldTweenTime * Distance(itemButtonRoot->LocalScale(), scale));
    if (const Ref<CanvasGroup> group = itemButtonRoot->GetComponent<CanvasGroup>()) {
        const float alpha = flag ? 0 : 1;
        tween::KillByTarget(group);
        tween::Fade(group, alpha, foldTweenTime * std::abs(group->alpha - alpha));
    }
    // Reads `foldFlag`, which therefore has to be set by now.
    TurnArrow();
}

void DropDownItem::SetSortOrder(bool topFlag) {
    Transform& menu = menuRoot();
    // The home place is recorded on the first call only, before anything is moved; -1 means not
    // yet recorded. Later calls must not record again, because the menu may then be lying under
    // the canvas.
    if (oldSiblingIndex == -1) {
        // A box that was authored inside its backdrop takes the backdrop's place.
        const Transform& standIn = menu.Parent() == menuBgMask ? *menuBgMask : menu;
        oldParent = standIn.Parent();
        oldSiblingIndex = standIn.SiblingIndex();
    }

    menuBgMask->GetObject().SetActive(topFlag);
    if (topFlag && rootCanvas()) {
        // Each move makes its object the last sibling, so the backdrop goes first and the menu
        // ends up in front of it.
        MoveUnder(*menuBgMask, rootCanvas()->GetTransform());
        MoveUnder(menu, rootCanvas()->GetTransform());
    } else {
        // The menu leaves before the backdrop is moved under this box. If the menu is this box
        // itself and was authored inside the backdrop, the other order would put the backdrop
        // under its own child. The sibling index comes last, since a backdrop leaving the same
        // parent shifts the indices.
        if (oldParent) MoveUnder(menu, oldParent);
        menuBgMask->SetParent(GetTransform());
        menuBgMask->SetAsFirstSibling();
        menu.SetSiblingIndex(oldSiblingIndex);
    }
    menuBgMask->SetLocalScale(Vec3(1));
    menuBgMask->StretchOverParent();
}

void DropDownItem::OnElementToggle(Ref<DropDownItemElement> clickItem) {
    std::string clicked = emptyValue;
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        // The marks are set here as well as in UpdateSelectText, because choosing the current item
        // again makes SetValue return before it refreshes them.
        itemButtons[i]->SetToggleWithoutEvent(itemButtons[i] == clickItem);
        if (itemButtons[i] == clickItem && i < itemList.size()) clicked = itemList[i];
    }
    SetValue(clicked);
}

void DropDownItem::LogParseFailure(const std::string& typeName, const std::string& reason) const {
    Log::Error("Parse Value({}) to  EnumType({}) Exception :{}", _value, typeName, reason);
}

std::string DropDownItem::CheckTargetSelect(const std::string& value) const {
    // The empty text gets no exception: unless the list contains it, it is logged like any other
    // unknown one.
    if (std::ranges::count(itemList, value) > 0) return value;
    Log::Error("{} didn't have a selection of Value({})", Name(), value);
    return emptyValue;
}

void DropDownItem::UpdateSelectText() {
    selectValue->SetText(_value);
    for (const Ref<DropDownItemElement>& element : itemButtons) {
        // Compared by text, so items with equal texts are ticked together.
        element->SetToggleWithoutEvent(element->Equals(_value));
    }
}

// Reuses the elements of an earlier list: going from five items to three destroys the last two and
// rewrites the rest. Destroyed references are dropped first, since the loops below use each entry
// unchecked. Afterwards `itemButtons` and `itemList` match index by index, which OnElementToggle
// relies on.
void DropDownItem::BuildElements() {
    std::erase_if(itemButtons, [](Ref<DropDownItemElement> element) { return !element; });
    for (; itemButtons.size() > itemList.size(); itemButtons.pop_back()) {
        Destroy(itemButtons.back()->GetObject());
    }
    while (itemButtons.size() < itemList.size()) {
        itemButtons.push_back(Instantiate(itemPrefab, {.parent = itemButtonRoot}));
    }
    for (size_t i = 0; i < itemList.size(); ++i) {
        itemButtons[i]->SetText(itemList[i]);
        MatchSelectBox(itemButtons[i]->elementRect());
    }
}

// Works across the direction of unfolding, so a list that opens up or down takes the select box's
// width.
void DropDownItem::MatchSelectBox(RectTransform& rect) const {
    const LayoutAxis across = Across(AxisOf(direction));
    if (alignElementWithContent) rect.SetSize(across, selectValue->size()[Index(across)]);
}

void DropDownItem::TurnArrow() {
    if (!foldArrowFlag) return;
    const Vec3 goal = foldFlag ? foldArrowRotation : unfoldArrowRotation;
    const float wholeTurn = Distance(foldArrowRotation, unfoldArrowRotation);
    // Measured from the arrow's present rotation, so an interrupted turn takes only its share of
    // the time: 45 degrees left of 90 gives 0.25 seconds. Equal fold and unfold rotations give a
    // time of 0 instead of a division by zero.
    const float turnLeft = Angle(foldArrowFlag->LocalRotation(), FromAngles(goal));
    tween::KillByTarget(foldArrowFlag);
    tween::LocalAngles(foldArrowFlag, goal,
                       wholeTurn > 0 ? foldTweenTime * turnLeft / wholeTurn : 0);
}

}  // namespace kerbside
