#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Type.h"

namespace kerbside {

class Canvas;
class DropDownItemElement;
class RectTransform;

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// A box that shows one of a list of texts, and unfolds the list above everything else on its
/// canvas. Its value is always one of the items, or empty.
class DropDownItem : public Component {
public:
    enum class DropDownDirction { Up, Down, Left, Right };
    using ItemValueChangeEvent = Event<Ref<DropDownItem>>;
    using Boxes = std::vector<Ref<DropDownItem>>;
    using Items = std::vector<std::string>;

    static constexpr const char* emptyValue = "";
    static constexpr float foldTweenTime = 0.5f;  ///< Seconds of game time for a whole fold.

    bool alignElementWithContent = true;  ///< The list is as thick as the select box.
    bool AutoInit = false;
    float autoInitDelayTime = 0;  ///< Real seconds.
    bool foldFlag = true;
    DropDownDirction direction = DropDownDirction::Down;
    Ref<RectTransform> foldArrowFlag;  ///< The arrow.
    Ref<DropDownItemElement> selectValue;
    Ref<DropDownItemElement> itemPrefab;
    Ref<RectTransform> itemButtonRoot;  ///< Scaled, and faded if it has a canvas group, to fold.
    Ref<RectTransform> menuBgMask;      ///< Covers the canvas behind the open list.
    Items itemList;
    ItemValueChangeEvent ValueChangeEvent;

    std::vector<Ref<DropDownItemElement>> itemButtons;

    static void Describe(TypeInfo<DropDownItem>& type);

    void OnStart() override;

    const std::string& Value() const { return _value; }
    /// A text that is no item is logged and empties the value. A change raises the event.
    void SetValue(const std::string& value);

    /// What is lifted while the list is open.
    Transform& menuRoot();
    Ref<Canvas> rootCanvas();

    // Each builds the list and leaves it folded. Selecting one of the items raises no event.
    void Init() { Init(itemList); }
    /// Keeps the value if the list has it, and otherwise selects the first item.
    void Init(const Items& targetList);
    void Init(const std::string& selectItem) { Init(itemList, selectItem); }
    void Init(const Items& targetList, const std::string& selectItem);
    template <Enumeration T>
    void Init(T selectItem) {
        Init(GetEnumStringList<T>(), TextOf(selectItem));
    }

    // For several boxes at once. A missing one is logged and skipped.
    static void Init(const Items& targetList, const std::string& selectItem, const Boxes& items);
    template <Enumeration T>
    static void Init(T selectItem, const Boxes& items) {
        Init(GetEnumStringList<T>(), TextOf(selectItem), items);
    }
    template <Enumeration T>
    static void Init(const std::vector<T>& targetList, T selectItem, const Boxes& items) {
        Items texts;
        for (const T member : targetList) texts.push_back(TextOf(member));
        Init(texts, TextOf(selectItem), items);
    }
    static void AddListener(Ref<Object> owner, const std::function<void(Ref<DropDownItem>)>& call,
                            const Boxes& items);

    template <Enumeration T>
    static Items GetEnumStringList() {
        Items names(EnumNames<T>().begin(), EnumNames<T>().end());
        std::erase(names, "");
        return names;
    }

    /// Throws std::invalid_argument when the value names no member.
    template <Enumeration T>
    T GetEnumValue() const {
        if (const std::optional<T> member = ParseEnum<T>(_value)) return *member;
        throw std::invalid_argument("no member is named '" + _value + "'");
    }

    /// Logs the failure instead, and leaves `target` alone.
    template <Enumeration T>
    bool TryGetEnumValue(T& target) const {
        try {
            target = GetEnumValue<T>();
            return true;
        } catch (const std::invalid_argument& failure) {
            LogParseFailure(Type::NameOf(typeid(T)), failure.what());
            return false;
        }
    }

    void UpdateSizeInfo() { UpdateSizeInfo(direction); }
    void UpdateSizeInfo(DropDownDirction targetDirection);

    void ToggleFold() { ToggleFold(!foldFlag); }
    /// True folds.
    void ToggleFold(bool flag);
    /// Lifts the list and its backdrop to the top of the canvas, or puts them back.
    void SetSortOrder(bool topFlag);

    /// Selects the element's item, and leaves the list open.
    void OnElementToggle(Ref<DropDownItemElement> clickItem);

private:
    template <Enumeration T>
    static std::string TextOf(T member) {
        return std::string(EnumName(member));
    }

    void LogParseFailure(const std::string& typeName, const std::string& reason) const;
    std::string CheckTargetSelect(const std::string& value) const;
    void UpdateSelectText();
    void BuildElements();
    void MatchSelectBox(RectTransform& rect) const;
    void TurnArrow();

    Vec3 foldScale{1, 0, 1};
    Vec3 unfoldScale{1, 1, 1};
    Vec3 foldArrowRotation{0, 0, 90};
    Vec3 unfoldArrowRotation;
    Ref<Transform> _menuRoot;

    Ref<Canvas> _rootCanvas;
    Ref<Transform> oldParent;
    int oldSiblingIndex = -1;
    std::string _value;
};

}  // namespace kerbside
