#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/ActionList.h"

namespace kerbside {

/// Something that happens, with the actions that content has bound to it and the listeners that
/// code has added. As a described field, its actions are loaded and copied and its listeners are
/// not.
template <class... Args>
class Event {
public:
    /// The listener is dropped when its owner is destroyed.
    void Listen(Ref<Object> owner, std::function<void(Args...)> listener) {
        std::erase_if(listeners, [](const Listener& entry) { return !entry.owner; });
        listeners.push_back({owner, std::move(listener)});
    }

    void RemoveListeners(Ref<Object> owner) {
        std::erase_if(listeners, [&](const Listener& entry) { return entry.owner == owner; });
    }
    void RemoveAllListeners() { listeners.clear(); }

    /// Runs the actions, then the listeners. An action without a value gets a single plain
    /// argument.
    void Raise(Args... args) const {
        // Any of them may change this event or destroy its component.
        const std::vector<Listener> current = listeners;
        if constexpr (sizeof...(Args) == 1 && std::is_constructible_v<Value, Args...>) {
            actions.Run(Value(args...));
        } else {
            actions.Run();
        }
        for (const Listener& listener : current) {
            if (listener.owner) listener.function(args...);
        }
    }

    bool IsEmpty() const { return actions.IsEmpty() && listeners.empty(); }

    void ReadFrom(const Value& value, const Scope& scope) { actions.ReadFrom(value, scope); }
    Value ToValue() const { return actions.ToValue(); }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Args...)> function;
    };

    ActionList actions;
    std::vector<Listener> listeners;
};

}  // namespace kerbside
