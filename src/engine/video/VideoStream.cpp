/*
 * Decodes a video on a worker thread into two bounded queues, from which the owner takes pieces by
 * time. The worker and the stream share the Buffer, whose mutex guards the queues and the failure
 * text. Fill() sleeps while neither queue wants more, and a successful Take() wakes it. Destroying
 * the stream asks the worker to stop without waiting for it.
 */
#include "engine/video/VideoStream.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/base/PerRun.h"
#include "engine/video/PictureReader.h"
#include "engine/video/SoundReader.h"

namespace kerbside {
namespace {

template <class Piece>
struct Queue {
    size_t capacity;
    std::deque<Piece> pieces;
    bool isComplete = false;

    bool WantsMore() const { return !isComplete && pieces.size() < capacity; }

    /// Lets go of the lock while the reader works.
    void Refill(auto& reader, std::unique_lock<std::mutex>& lock) {
        // Decoding can be slow, and Take() must not wait for it. Only the worker adds pieces, so
        // the room found before unlocking is still there afterwards.
        lock.unlock();
        std::optional<Piece> piece = reader.Next();
        lock.lock();
        isComplete = !piece;
        if (piece) pieces.push_back(std::move(*piece));
    }

    std::optional<Piece> Take(double time) {
        if (pieces.empty() || pieces.front().time > time) return {};
        Piece piece = std::move(pieces.front());
        pieces.pop_front();
        return piece;
    }
};

/// Threads that have been told to stop. The end of the run waits for them.
struct StoppingWorkers {
    std::vector<std::future<void>> workers;

    void Add(std::future<void> worker) {
        // A wait of zero seconds just asks whether a thread has finished, so those that have are
        // dropped without blocking.
        std::erase_if(workers, [](const std::future<void>& stopping) {
            return stopping.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // A future from std::async blocks in its destructor until its thread ends, so it is kept
        // here instead of dying with the stream.
        workers.push_back(std::move(worker));
    }
};

}  // namespace

struct VideoStream::Buffer {
    std::mutex mutex;
    std::condition_variable_any hasRoom;
    std::stop_source stop;
    Queue<VideoPicture> pictures{4};
    Queue<VideoSound> sounds{8};
    std::string failure;

    void Fill(const std::string& file) try {
        // With a reader for each track, it does not matter how the file interleaves them.
        PictureReader pictureReader(file, stop.get_token());
        SoundReader soundReader(file, stop.get_token());
        const auto wantsMore = [this] { return sounds.WantsMore() || pictures.WantsMore(); };
        std::unique_lock lock(mutex);
        // After a stop request, wait returns whether a queue still wants more, so the loop may go
        // on. The readers then soon return nothing, which marks the queues complete and ends it.
        while (hasRoom.wait(lock, stop.get_token(), wantsMore)) {
            sounds.WantsMore() ? sounds.Refill(soundReader, lock)
                               : pictures.Refill(pictureReader, lock);
        }
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        failure = error.what();
        // This lets HasEnded() become true, so that the owner stops waiting for pictures. The try
        // block's own lock is already gone here, so locking again cannot deadlock.
        pictures.isComplete = true;
    }

    template <class Piece>
    std::optional<Piece> Take(Queue<Piece>& queue, double time) {
        const std::scoped_lock lock(mutex);
        std::optional<Piece> piece = queue.Take(time);
        if (piece) hasRoom.notify_one();
        return piece;
    }
};

// The worker gets its own shared pointer to the buffer, which therefore outlives the stream if
// need be.
VideoStream::VideoStream(std::string file)
    : buffer(std::make_shared<Buffer>()),
      worker(std::async(std::launch::async, &Buffer::Fill, buffer, std::move(file))) {}

VideoStream::~VideoStream() {
    buffer->stop.request_stop();
    PerRun<StoppingWorkers>().Add(std::move(worker));
    const std::scoped_lock lock(buffer->mutex);
    // The worker may hold the buffer for a while yet, so the queued bitmaps are freed now.
    buffer->pictures.pieces.clear();
}

std::optional<VideoPicture> VideoStream::TakePicture(double time) {
    return buffer->Take(buffer->pictures, time);
}

std::optional<VideoSound> VideoStream::TakeSound(double time) {
    return buffer->Take(buffer->sounds, time);
}

// An empty queue means waiting only while more pictures may come; once complete, it means the end.
bool VideoStream::IsBehind() const {
    const std::scoped_lock lock(buffer->mutex);
    return buffer->pictures.pieces.empty() && !buffer->pictures.isComplete;
}

bool VideoStream::HasEnded() const {
    const std::scoped_lock lock(buffer->mutex);
    return buffer->pictures.pieces.empty() && buffer->pictures.isComplete;
}

std::string VideoStream::Failure() const {
    const std::scoped_lock lock(buffer->mutex);
    return buffer->failure;
}

}  // namespace kerbside
