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
    // Zeroed: the decoder uses a Huffman table that a damaged file never defined, and what memory
    // held before would lead its look-ups anywhere. An empty table only gives wrong colours.
    return bytes <= room ? std::calloc(1, bytes) : nullptr;
}

void* DecoderRoom::Reallocate(void* block, std::size_t bytes) {
    return bytes <= room ? std::realloc(block, bytes) : nullptr;
}

void DecoderRoom::Free(void* block) {
    std::free(block);
}

}  // namespace kerbside
