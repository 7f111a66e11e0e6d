#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace kerbside {

/// Runs authored actions when a collider enters or leaves the trigger on its object.
class TriggerActions : public Component {
public:
    // What the visitor's own object must be tagged and named; empty lets any pass.
    std::string tag = "Player";
    std::string objectName;
    bool once = false;  ///< Only the first entry and the first exit count.
    Event<> onEnter;
    Event<> onExit;

    static void Describe(TypeInfo<TriggerActions>& type);

    void OnTriggerEnter(Collider& other) override { Fire(onEnter, entered, other); }
    void OnTriggerExit(Collider& other) override { Fire(onExit, left, other); }

private:
    void Fire(const Event<>& event, bool& fired, const Collider& visitor) const;

    bool entered = false;
    bool left = false;
};

}  // namespace kerbside
