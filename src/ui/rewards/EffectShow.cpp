/*
 * Switches its own object off at start when the name of an ancestor at a fixed height contains a
 * marker.
 */
#include "ui/rewards/EffectShow.h"

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"

namespace kerbside {

void EffectShow::OnStart() {
    const auto isUnder = [this](int levels, std::string_view marker) {
        Ref<Transform> ancestor = GetTransform();
        // Level 1 is the parent. Running out of ancestors counts as no match.
        for (int i = 0; i < levels && ancestor; ++i) ancestor = ancestor->Parent();
        return ancestor && Contains(ancestor->Name(), marker);
    };
    if (isUnder(3, "Start") || isUnder(2, "End")) GetObject().SetActive(false);
}

}  // namespace kerbside
