/*
 * Filters results by the name of their parent and then by their own, raising both the name and the
 * word to upper case before each comparison.
 */
#include "world/tools/selector/SelectorNameCondition.h"

#include "engine/base/Strings.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {
namespace {

bool NameHolds(const Component& result, const std::string& word) {
    return Contains(ToUpper(result.Name()), ToUpper(word));
}

// A result without a parent matches whatever the word is, so the parent words never drop a result
// at the root.
bool ParentAllows(const Component& result, const std::string& word) {
    const Ref<Transform> parent = result.GetTransform().Parent();
    return !parent || NameHolds(*parent, word);
}

}  // namespace

void SelectorNameCondition::Describe(TypeInfo<SelectorNameCondition>& type) {
    using Self = SelectorNameCondition;
    type.Base<SelectorCondition>()
        .Field("parentKeyWords", &Self::parentKeyWords)
        .Field("selfExceptWords", &Self::selfExceptWords)
        .Field("selfExpectWords", &Self::selfExpectWords);
}

void SelectorNameCondition::CullResult() {
    // The parent words go in as the expect list, so one matching word is enough.
    CullByWords<Component>({}, parentKeyWords, ParentAllows);
    CullByWords<Component>(selfExceptWords, selfExpectWords, NameHolds);
}

}  // namespace kerbside
