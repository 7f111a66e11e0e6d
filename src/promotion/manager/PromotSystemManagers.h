#pragma once

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// Decides which of the makers' other games are shown, and in which views.
class PromotSystemManagers : public Component {
public:
    Ref<SceneObject> moreGamesView;

    /// None while the run has no manager.
    static Ref<PromotSystemManagers> Instance() { return FindComponent<PromotSystemManagers>(); }

    bool InShowingPromotMoregames() const {
        return moreGamesView && moreGamesView->IsActiveInHierarchy();
    }
};

}  // namespace kerbside
