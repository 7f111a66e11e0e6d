#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "world/tools/selector/SceneObjectSelector.h"

namespace kerbside {

/// The base of the filters for a selector's results. A result goes when it matches an entry of an
/// "except" list, or none of an "expect" list that has any. A filter leaves alone the results that
/// are not of the type it knows.
class SelectorCondition : public Component {
public:
    Ref<SceneObjectSelector> targetSelector;

    static void Describe(TypeInfo<SelectorCondition>& type);

    /// Takes the selector of its own object, and has it search for the type that the filter knows.
    virtual void Reset() { targetSelector = GetComponent<SceneObjectSelector>(); }
    virtual void CullResultWithResearch();
    virtual void CullResult() {}

    /// Leaves the last occurrence of each live entry.
    template <class T>
    static void CullDuplicateItems(std::vector<Ref<T>>& list) {
        std::vector<Ref<T>> kept;
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            if (*entry && std::find(entry + 1, list.end(), *entry) == list.end()) {
                kept.push_back(*entry);
            }
        }
        list = std::move(kept);
    }

protected:
    void ResetFor(std::string typeName);

    /// Also drops the results that are gone.
    template <class Result = Component, class Test>
    void KeepIf(Test passes) const {
        if (!targetSelector) return;
        std::erase_if(targetSelector->results, [&](const Ref<Component>& component) {
            const auto* result = dynamic_cast<const Result*>(component.Get());
            return !component || (result && !passes(*result));
        });
    }

    /// `matches` takes a result and an entry.
    template <class Result, class Entry, class Match>
    void CullByLists(const std::vector<Entry>& except, const std::vector<Entry>& expect,
                     Match matches) const {
        KeepIf<Result>([&](const Result& result) {
            const auto isMatch = [&](const Entry& entry) { return matches(result, entry); };
            return std::ranges::none_of(except, isMatch) &&
                   (expect.empty() || std::ranges::any_of(expect, isMatch));
        });
    }

    /// An empty word excepts nothing.
    template <class Result, class Match>
    void CullByWords(std::vector<std::string> except, const std::vector<std::string>& expect,
                     Match matches) const {
        std::erase(except, "");
        CullByLists<Result>(except, expect, matches);
    }

    /// To require both one and several is to require neither.
    static bool CountFits(size_t count, bool requireSingle, bool requireSeveral) {
        return requireSingle == requireSeveral || requireSeveral == (count > 1);
    }
};

/// Culls nothing.
class SelectorEditorFlagCondition : public SelectorCondition {};

}  // namespace kerbside
