#pragma once

#include <functional>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "promotion/protocol/PromotedGame.h"

namespace kerbside {

/// A view's wish for a list of games, which waits until the server has sent them.
struct GetGameInfoRequest {
    using State = PromotResourceInfoLoaderState;
    /// Gets games, or none as the mark that there are no more.
    using Callback = std::function<void(const std::optional<PromotGames>&)>;

    Ref<SceneObject> item;  ///< Who asked. The request goes with it.
    Callback callback;
    int targetIndex = 0;
    /// Failed when the server did not answer or the manager started afresh; the view may ask again.
    State state = State::InRequesting;

    bool isDone() const { return state == State::Success; }
    bool InRequesting() const {
        return state == State::InRequesting || state == State::DelayInRequesting;
    }
};

}  // namespace kerbside
