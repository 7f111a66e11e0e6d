#include "engine/base/Object.h"

#include <deque>
#include <vector>

#include "engine/base/Ref.h"

namespace kerbside {
namespace {

/// Counters are reused but never reset, so a handle left from an earlier run stays dead.
struct Generations {
    std::deque<uint64_t> counters;
    std::vector<uint64_t*> unused;
};

Generations& AllGenerations() {
    static Generations generations;
    return generations;
}

}  // namespace

Object::Object() {
    Generations& all = AllGenerations();
    if (all.unused.empty()) {
        generation = &all.counters.emplace_back();
    } else {
        generation = all.unused.back();
        all.unused.pop_back();
    }
}

Object::~Object() {
    *generation = (*generation | 1) + 1;
    AllGenerations().unused.push_back(generation);
}

void Object::Expire() {
    *generation |= 1;
}

void Handle::ThrowDead() const {
    throw DeadHandle(counter ? "used a handle to something destroyed" : "used an empty handle");
}

}  // namespace kerbside
