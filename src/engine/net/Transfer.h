#pragma once

#include <memory>
#include <string>

#include "engine/scene/Task.h"

namespace kerbside {

/// An HTTP or HTTPS exchange, which runs for as long as somebody holds it. It ends on the main
/// thread, in a later frame than it began. Certificates are verified, and no other protocol is
/// spoken, also not after a redirect.
class Transfer {
public:
    struct Limits {
        size_t maxBytes = 2 << 20;
        int seconds = 20;  ///< Of real time, for the whole exchange.
    };

    static std::shared_ptr<Transfer> Get(const std::string& url, Limits limits);
    /// Follows no redirect, which would take the body elsewhere.
    static std::shared_ptr<Transfer> Post(const std::string& url, const std::string& body,
                                          Limits limits);

    /// Moves all transfers on, without waiting; the application calls this every frame.
    static void UpdateAll();
    static bool AnyUnderWay();

    Transfer(const std::string& url, Limits limits);
    ~Transfer();
    Transfer(const Transfer&) = delete;

    bool IsDone() const { return done; }
    Wait Finished() const;

    /// Empty on success. For a status of 400 or more it holds the number. It never holds the
    /// address.
    const std::string& Error() const { return error; }
    /// Also that of an error status.
    const std::string& Body() const { return body; }

private:
    friend class TransferPool;

    static size_t Receive(char* bytes, size_t size, size_t count, void* self);

    void* handle;
    size_t maxBytes;
    std::string body;
    std::string error;
    bool done = false;
};

}  // namespace kerbside
