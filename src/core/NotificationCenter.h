#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// The scene's event bus. A post is delivered at once, as a message named like the event, to the
/// object of each observer in the order they registered. The described method may take the
/// Notification or nothing.
class NotificationCenter : public Component {
public:
    using Data = std::map<std::string, Value>;

    struct Notification {
        Ref<Component> sender;
        std::string name;
        Data data;

        static void Describe(TypeInfo<Notification>& type);
    };

    /// Made on first use in each scene, so every scene starts with no observers.
    static Ref<NotificationCenter> DefaultCenter();

    /// Observers hear every sender.
    void AddObserver(Ref<Component> observer, const std::string& name, Ref<Component> sender = {});
    void RemoveObserver(Ref<Component> observer, const std::string& name);

    void PostNotification(Ref<Component> sender, const std::string& name, Data data = {});
    /// Reaches those who were observers when it began.
    void PostNotification(const Notification& notification);

private:
    static inline Ref<NotificationCenter> defaultCenter;
    std::map<std::string, std::vector<Ref<Component>>> notifications;
};

}  // namespace kerbside
