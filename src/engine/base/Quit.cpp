#include "engine/base/Quit.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace kerbside {
namespace {

RunLocal<bool> quitting;

}  // namespace

void Quit() {
    *quitting = true;
}
bool IsQuitting() {
    return *quitting;
}

}  // namespace kerbside
