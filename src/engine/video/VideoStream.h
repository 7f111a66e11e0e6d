#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/video/VideoPieces.h"

namespace kerbside {

/// Decodes a local video a little ahead of its viewer, on a thread of its own. Nothing here waits
/// for that thread, not even the destructor.
class VideoStream {
public:
    explicit VideoStream(std::string file);
    ~VideoStream();

    // The next piece, if it has been decoded and begins no later than `time`.
    std::optional<VideoPicture> TakePicture(double time);
    std::optional<VideoSound> TakeSound(double time);

    /// Pictures are still to come, but none is ready.
    bool IsBehind() const;
    /// Every picture has been taken.
    bool HasEnded() const;
    /// Why the file could not be opened; otherwise empty.
    std::string Failure() const;

private:
    struct Buffer;

    std::shared_ptr<Buffer> buffer;
    std::future<void> worker;
};

}  // namespace kerbside
