#include "engine/base/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include <sched.h>

namespace kerbside {
namespace {

/// The kept threads, and the jobs that wait for one of them.
class Workers {
public:
    /// Made on first use. They are joined as the program ends, before the heap and the sanitizers
    /// wind down, so that no thread is still coming or going then.
    static Workers& Kept() {
        static Workers workers(std::max(UsableCores(), 1u) - 1);
        return workers;
    }

    explicit Workers(unsigned count) {
        threads.reserve(count);
        for (unsigned i = 0; i < count; ++i) {
            threads.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
        }
    }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;
    /// Jobs still waiting are dropped: whoever handed them over does them instead.
    ~Workers() {
        for (std::jthread& thread : threads) thread.request_stop();
        threads.clear();
    }

    std::size_t Count() const { return threads.size(); }

    void Post(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex);
            jobs.push_back(std::move(job));
        }
        ready.notify_one();
    }

private:
    void Serve(const std::stop_token& stop) {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                if (!ready.wait(lock, stop, [this] { return !jobs.empty(); })) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable_any ready;
    std::deque<std::function<void()>> jobs;
    /// Last, so that they are joined before what they use goes.
    std::vector<std::jthread> threads;
};

/// One call of SideBySide, shared with the threads that help with it. A helper can begin after
/// the call has returned, and then finds nothing left to do.
struct Batch {
    Batch(std::size_t count, const std::function<void(std::size_t)>& work)
        : count(count), work(work) {}

    void TakeTurns() {
        for (std::size_t i; (i = next++) < count;) {
            work(i);
            if (++finished == count) finished.notify_all();
        }
    }

    void WaitForAll() {
        for (std::size_t seen; (seen = finished) < count;) finished.wait(seen);
    }

    const std::size_t count;
    /// Called only while indices are left, when the caller is still waiting.
    const std::function<void(std::size_t)>& work;
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> finished = 0;
};

}  // namespace

unsigned UsableCores() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
    return std::max(1u, std::thread::hardware_concurrency());
}

void SideBySide(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    if (count == 0) return;
    Workers& workers = Workers::Kept();
    const std::size_t helpers =
        std::min({std::size_t{std::max(threads, 1u) - 1}, count - 1, workers.Count()});
    const auto batch = std::make_shared<Batch>(count, work);
    for (std::size_t i = 0; i < helpers; ++i) workers.Post([batch] { batch->TakeTurns(); });
    batch->TakeTurns();
    // The calls still running are on threads that have begun them, so waiting cannot deadlock,
    // however deeply the calls nest.
    batch->WaitForAll();
}

struct Errand::State {
    enum class Stage { waiting, begun, over };

    explicit State(std::function<void()> work) : work(std::move(work)) {}

    /// Whether the calling thread is the one to do the work.
    bool Take() {
        Stage expected = Stage::waiting;
        return stage.compare_exchange_strong(expected, Stage::begun);
    }

    void Do() {
        work();
        stage = Stage::over;
        stage.notify_all();
    }

    const std::function<void()> work;
    std::atomic<Stage> stage = Stage::waiting;
};

Errand::Errand(std::function<void()> work) : state(std::make_shared<State>(std::move(work))) {
    Workers::Kept().Post([state = state] {
        if (state->Take()) state->Do();
    });
}

Errand& Errand::operator=(Errand&& other) noexcept {
    const Errand before(std::move(*this));
    state = std::move(other.state);
    return *this;
}

Errand::~Errand() {
    if (state && !state->Take()) Finish();
}

void Errand::Finish() {
    if (!state) return;
    if (state->Take()) {
        state->Do();
    } else {
        for (State::Stage seen; (seen = state->stage) != State::Stage::over;)
            state->stage.wait(seen);
    }
    state.reset();
}

}  // namespace kerbside
