#include "engine/image/DecoderRoom.h"

#include <cstdlib>

namespace kerbside {
namespace {

thread_local std::size_t room = 0;

}  // namespace

DecoderRoom::DecoderRoom(std::size_t bytes) {
    room = bytes;
}

DecoderRoom::~DecoderRoom() {
    room = 0;
}

void* DecoderRoom::Allocate(std::size_t bytes) {
    return bytes <= room ? std::malloc(bytes) : nullptr;
}

void* DecoderRoom::Reallocate(void* block, std::size_t bytes) {
    return bytes <= room ? std::realloc(block, bytes) : nullptr;
}

void DecoderRoom::Free(void* block) {
    std::free(block);
}

}  // namespace kerbside
