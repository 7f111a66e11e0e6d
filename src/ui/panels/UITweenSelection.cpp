/*
 * Finds the tweens that a name, a list of names or a reference stands for, and applies shows,
 * hides, jumps and pose updates to them. Names are matched against a registry that tweens join
 * when enabled and leave when disabled, or against the open scenes while editing. Each operation
 * works on the Selection's own list, so tweens that enter or leave the registry meanwhile do not
 * disturb the loop.
 */
#include <algorithm>
#include <iterator>

#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"
#include "ui/panels/UITween.h"

namespace kerbside::Zolvi::Widget {

UITween::Selection::Selection(const std::string& tweenId) : Selection(std::vector{tweenId}) {}

namespace {

/// Objects that are edited rather than played enable no tween, so the registry is empty: a search
/// by name then goes through every tween of the open scenes.
bool IsEditing() {
    return Launch::Current().mode == Launch::Mode::Author;
}

UITween::List EveryTween() {
    UITween::List found;
    for (const Transform* root : World::Current().Roots()) {
        // Inactive objects are included, since a hidden panel's tweens must be found while editing
        // too.
        std::ranges::copy(root->GetObject().GetComponentsInChildren<UITween>(Inactive::Include),
                          std::back_inserter(found));
    }
    return found;
}

}  // namespace

// Matches are grouped by name in the order asked for, then in candidate order: for "b", "a" all
// tweens called b come before those called a. A name given twice adds its tweens twice.
UITween::Selection::Selection(const std::vector<std::string>& tweenIds) {
    const List candidates = IsEditing() ? EveryTween() : *totalTweenList;
    for (const std::string& name : tweenIds) {
        if (name.empty()) continue;
        for (const Ref<UITween>& tween : candidates) {
            if (tween->tweenName == name) items.push_back(tween);
        }
    }
}

// The null reference stays in the list, where ForEach passes over it, so the operation does
// nothing.
UITween::Selection::Selection(Ref<UITween> item) : items{item} {
    if (!item) Log::Error("Target Item is null. --> {}", static_cast<float>(Time::Now()));
}

void UITween::Selection::ForEach(const std::function<void(UITween&)>& action) const {
    for (const Ref<UITween>& tween : items) {
        if (tween) action(*tween);
    }
}

void UITween::AddTweenToList(Ref<UITween> item) {
    // A tween is held once however often it is added; a second entry would make a search by name
    // act on it twice.
    if (std::ranges::count(*totalTweenList, item) == 0) totalTweenList->push_back(item);
}

void UITween::RemoveTweenFromList(Ref<UITween> item) {
    std::erase(*totalTweenList, item);
}

void UITween::ShowTween(const Selection& tweens, bool ingorePreState) {
    tweens.ForEach([&](UITween& tween) {
        // While editing, the state is disregarded and the tween plays each time.
        if (ingorePreState || IsEditing() || !tween.isShow) tween.Show();
    });
}

void UITween::HideTween(const Selection& tweens, bool ingorePreState) {
    tweens.ForEach([&](UITween& tween) {
        if (ingorePreState || IsEditing() || !tween.isHide) tween.Hide();
    });
}

void UITween::ToggleToState(const Selection& tweens, bool showFlag, bool ingorePreState,
                            bool withoutTween) {
    // A jump is made whatever the present state, so ingorePreState has no effect here.
    if (withoutTween) return showFlag ? SetTweenTarget(tweens) : SetTweenHide(tweens);
    if (showFlag) {
        ShowTween(tweens, ingorePreState);
    } else {
        HideTween(tweens, ingorePreState);
    }
}

void UITween::SetTweenShow(const Selection& tweens) {
    tweens.ForEach(&UITween::SetShow);
}

void UITween::SetTweenTarget(const Selection& tweens) {
    tweens.ForEach(&UITween::SetTarget);
}

void UITween::SetTweenHide(const Selection& tweens) {
    tweens.ForEach(&UITween::SetHide);
}

// Looks at enabled tweens only, and one running tween is enough when several share the name.
bool UITween::GetIsTweening(const std::string& tweenId) {
    return !tweenId.empty() && std::ranges::any_of(*totalTweenList, [&](Ref<UITween> tween) {
        return tween->tweenName == tweenId && tween->isTweening;
    });
}

void UITween::UpdateShowStartValue(const List& tweens) {
    // A lambda is needed because the name is overloaded, so a bare member pointer, as used for
    // SetShow, would be ambiguous.
    Selection(tweens).ForEach([](UITween& tween) { tween.UpdateShowStartValue(); });
}

void UITween::UpdateTargetValue(const List& tweens) {
    Selection(tweens).ForEach([](UITween& tween) { tween.UpdateTargetValue(); });
}

void UITween::UpdateHideValue(const List& tweens) {
    Selection(tweens).ForEach([](UITween& tween) { tween.UpdateHideValue(); });
}

void UITween::UpdateCurrentGradientColorValue(const List& tweens) {
    Selection(tweens).ForEach([](UITween& tween) { tween.UpdateCurrentGradientColorValue(); });
}

}  // namespace kerbside::Zolvi::Widget
