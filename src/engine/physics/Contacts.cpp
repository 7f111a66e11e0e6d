#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

namespace kerbside {
namespace {

/// Metres that a mover may go before the fixed triggers about it are looked up again: what a
/// vehicle passes in a few steps at speed.
constexpr float triggerSlack = 2;

uint64_t Key(uint32_t a, uint32_t b) {
    return uint64_t{std::min(a, b)} << 32 | std::max(a, b);
}

}  // namespace

Contacts::Pair::Pair(Collider& a, Collider& b, Kind kind, float impulse)
    : key(Key(a.serial, b.serial)),
      first(a.serial < b.serial ? a : b),
      second(a.serial < b.serial ? b : a),
      kind(kind),
      impulse(impulse) {}

bool Contacts::Pair::Intact() const {
    return first && second && Key(first->serial, second->serial) == key;
}

void Contacts::NoteMoved(Collider& collider) {
    if (!std::exchange(collider.moved, true)) moved.emplace_back(collider);
}

void Contacts::Update(std::span<const Solver::Touch> touches, const ColliderTree& actors,
                      const ColliderTree& sensors) {
    before.swap(now);
    now.clear();
    for (const Pair& pair : before) {
        if (pair.kind != Kind::Pressed && pair.Intact() && !pair.first->moved &&
            !pair.second->moved) {
            now.push_back(pair);
        }
    }
    for (const Ref<Collider>& collider : moved) {
        if (!collider) continue;
        if (collider->leaf) FindOverlaps(*collider, actors, sensors);
        collider->moved = false;
    }
    moved.clear();
    for (const Solver::Touch& touch : touches) {
        now.emplace_back(*touch.first, *touch.second, Kind::Pressed, touch.impulse);
    }

    std::ranges::sort(now, {}, &Pair::key);
    // Clang 14 cannot read the subrange that std::ranges::unique hands back; this is the same.
    const auto sameKey = [](const Pair& a, const Pair& b) { return a.key == b.key; };
    now.erase(std::unique(now.begin(), now.end(), sameKey), now.end());
    Announce();
}

void Contacts::FindOverlaps(Collider& collider, const ColliderTree& actors,
                            const ColliderTree& sensors) {
    const auto brushes = [](const Collider& walker, const Collider& vehicle) {
        return walker.character && static_cast<const CharacterController&>(walker).solid &&
               vehicle.body;
    };
    const LayerMask meets = PerRun<Physics>().LayersMetBy(collider.Layer());
    nearby.clear();
    const Vec3 centre = collider.volume.centre;
    const Vec3 reach = collider.volume.Reach();
    actors.FindNear(centre, reach, nearby, meets);
    // Two fixed colliders never meet. A mover looks again in every step that it moves, not far
    // from where it looked before.
    if (collider.Mobile()) {
        sensors.GatherAround(collider.triggersAbout, centre - reach, centre + reach, meets,
                             triggerSlack);
        sensors.FindNearAmong(collider.triggersAbout, centre, reach, nearby);
    }
    for (Collider* other : nearby) {
        // One that has moved too, the collider itself included, finds the pair on its own turn.
        if (other->moved || !(collider.Mobile() || other->Mobile())) continue;
        if (collider.body && collider.body == other->body) continue;
        const bool sensed = collider.trigger || other->trigger;
        if (!sensed && !brushes(collider, *other) && !brushes(*other, collider)) continue;
        if (meets.Contains(other->Layer()) && collider.volume.Overlaps(other->volume)) {
            now.emplace_back(collider, *other, sensed ? Kind::Sensed : Kind::Brushed);
        }
    }
}

void Contacts::Announce() const {
    // Both lists are in the order of their keys, so each is looked up in the other in one pass.
    auto inNow = now.begin();
    for (const Pair& pair : before) {
        while (inNow != now.end() && inNow->key < pair.key) ++inNow;
        if (inNow == now.end() || inNow->key != pair.key) Announce(pair, Phase::Exit);
    }
    auto inBefore = before.begin();
    for (const Pair& pair : now) {
        while (inBefore != before.end() && inBefore->key < pair.key) ++inBefore;
        const bool known = inBefore != before.end() && inBefore->key == pair.key;
        Announce(pair, known ? Phase::Stay : Phase::Enter);
    }
}

void Contacts::Announce(const Pair& pair, Phase phase) {
    if (!pair.Intact()) return;
    Tell(*pair.first, *pair.second, pair, phase);
    if (pair.first && pair.second) Tell(*pair.second, *pair.first, pair, phase);
}

void Contacts::Tell(Collider& collider, Collider& other, const Pair& pair, Phase phase) {
    const auto hearOf = [&](Component& component) {
        const Collision collision{other, pair.impulse};
        const bool sensed = pair.kind == Kind::Sensed;
        switch (phase) {
            case Phase::Enter:
                return sensed ? component.OnTriggerEnter(other)
                              : component.OnCollisionEnter(collision);
            case Phase::Stay:
                return sensed ? component.OnTriggerStay(other)
                              : component.OnCollisionStay(collision);
            case Phase::Exit:
                return sensed ? component.OnTriggerExit(other)
                              : component.OnCollisionExit(collision);
        }
    };
    const std::function<void(Component&)> hear = std::cref(hearOf);
    const Ref<Body> body = collider.body;
    const bool nested = body && &body->GetObject() != &collider.GetObject();
    // Most contacts last, and few components listen to them lasting.
    const unsigned hooks = phase == Phase::Stay ? Type::Stay : Type::Contact;
    World::Deliver(collider.GetObject(), hear, hooks);
    if (nested && body) World::Deliver(body->GetObject(), hear, hooks);
}

}  // namespace kerbside
