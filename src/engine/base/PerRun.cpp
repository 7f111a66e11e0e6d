/*
 * Keeps the clean-ups of a run and calls them from the newest to the oldest.
 */
#include "engine/base/PerRun.h"

#include <vector>

namespace kerbside {
namespace {

struct CleanUp {
    void (*function)(void*);
    void* context;
};

constinit std::vector<CleanUp> cleanUps;

}  // namespace

void AtEndOfRun(void (*cleanUp)(void*), void* context) {
    cleanUps.push_back({cleanUp, context});
}

void EndRun() {
    while (!cleanUps.empty()) {
        const CleanUp last = cleanUps.back();
        // Popped before the call, since a clean-up may register another, which then runs next.
        cleanUps.pop_back();
        last.function(last.context);
    }
}

}  // namespace kerbside
