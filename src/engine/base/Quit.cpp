/*
 * Raises a flag that starts false in each run; only the request that raises it is logged.
 */
#include "engine/base/Quit.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace kerbside {
namespace {

RunLocal<bool> quitting;

}  // namespace

void Quit() {
    if (!std::exchange(*quitting, true)) Log::Info("The application quits.");
}
bool IsQuitting() {
    return *quitting;
}

}  // namespace kerbside
