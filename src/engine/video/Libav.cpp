#include "engine/video/Libav.h"

#include <stdexcept>

#include <dlfcn.h>

namespace kerbside {
namespace {

/// Several times the largest picture, and far less than a forged header could ask for.
constexpr size_t largestAllocation = 64 << 20;

void* Loaded(void* address) {
    if (!address) throw std::runtime_error(dlerror());
    return address;
}

}  // namespace

Libav::Library::Library(const char* file) : handle(Loaded(dlopen(file, RTLD_LAZY))) {}

void* Libav::Library::Find(const char* function) const {
    return Loaded(dlsym(handle, function));
}

Libav::Libav() {
    av_log_set_level(AV_LOG_QUIET);
    av_max_alloc(largestAllocation);
}

const Libav& Libav::Get() {
    static const Libav functions;
    return functions;
}

}  // namespace kerbside
