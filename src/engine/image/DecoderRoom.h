#pragma once

#include <cstddef>

namespace kerbside {

/// Holds each allocation of the picture decoder on this thread to a size while it lives. A
/// damaged file's compressed data can go on inflating for gigabytes past what its header needs,
/// and the decoder itself would only find out at the end; refused room stops it there and then.
class DecoderRoom {
public:
    explicit DecoderRoom(std::size_t bytes);
    ~DecoderRoom();
    DecoderRoom(const DecoderRoom&) = delete;
    DecoderRoom& operator=(const DecoderRoom&) = delete;

    /// Null beyond the room, and with no room in place. Zeroed.
    static void* Allocate(std::size_t bytes);
    static void* Reallocate(void* block, std::size_t bytes);
    static void Free(void* block);
};

}  // namespace kerbside
