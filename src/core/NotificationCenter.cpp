/*
 * Keeps a list of observers for each event name and delivers posts to them before returning.
 * AddObserver and RemoveObserver edit the lists; both forms of PostNotification end in the one
 * that takes a Notification, which drops destroyed observers and then messages the rest. An empty
 * name is logged and ignored when observing or posting.
 */
#include "core/NotificationCenter.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void NotificationCenter::Notification::Describe(TypeInfo<Notification>& type) {
    type.Field("sender", &Notification::sender)
        .Field("name", &Notification::name)
        .Field("data", &Notification::data);
}

Ref<NotificationCenter> NotificationCenter::DefaultCenter() {
    // Also holds once the earlier center has gone with its scene, since nothing here keeps it
    // across scenes.
    if (!defaultCenter) {
        defaultCenter =
            CreateObject("Default Notification Center")->AddComponent<NotificationCenter>();
    }
    return defaultCenter;
}

void NotificationCenter::AddObserver(Ref<Component> observer, const std::string& name,
                                     Ref<Component>) {
    if (name.empty()) {
        Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    auto& observers = notifications[name];
    // Registering twice still means one delivery for each post.
    if (std::ranges::count(observers, observer) == 0) observers.push_back(observer);
}

void NotificationCenter::RemoveObserver(Ref<Component> observer, const std::string& name) {
    const auto found = notifications.find(name);
    if (found == notifications.end()) return;
    std::erase(found->second, observer);
    // Leaves no empty list behind, so a later post logs that no list was found.
    if (found->second.empty()) notifications.erase(found);
}

void NotificationCenter::PostNotification(Ref<Component> sender, const std::string& name,
                                          Data data) {
    PostNotification({sender, name, std::move(data)});
}

void NotificationCenter::PostNotification(const Notification& notification) {
    if (notification.name.empty()) {
        Log::Info("Null name sent to PostNotification.");
        return;
    }
    const auto found = notifications.find(notification.name);
    if (found == notifications.end()) {
        Log::Info("Notify list not found in PostNotification: {}", notification.name);
        return;
    }
    std::erase(found->second, nullptr);

    const Value argument = ToValue(notification);
    // A handler may add or remove observers, or drop this list altogether, so the loop runs over a
    // copy. One that is removed during the post is still told.
    for (const auto observers = found->second; const Ref<Component>& observer : observers) {
        // An earlier handler may have destroyed this observer.
        if (observer) observer->SendMessage(notification.name, argument);
    }
}

}  // namespace kerbside
