/*
 * Runs HTTP exchanges through one libcurl multi handle, which the pool of the current run owns.
 * Get and Post configure a transfer and add it to the pool. Each UpdateAll first drops the
 * transfers that are finished or abandoned, then lets curl work on the rest and turns its messages
 * into an error text and the done flag.
 */
#include "engine/net/Transfer.h"

#include <vector>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/PerRun.h"

namespace kerbside {

/// The transfers under way.
class TransferPool {
public:
    ~TransferPool() {
        // Easy handles must leave the multi handle before it is cleaned up; their own cleanup
        // follows when the last holder lets go of the transfer.
        for (const auto& transfer : running) curl_multi_remove_handle(multi, transfer->handle);
        curl_multi_cleanup(multi);
    }

    std::shared_ptr<Transfer> Start(std::shared_ptr<Transfer> transfer) {
        curl_multi_add_handle(multi, transfer->handle);
        return running.emplace_back(std::move(transfer));
    }

    void Update() {
        std::erase_if(running, [&](const std::shared_ptr<Transfer>& transfer) {
            // A count of one means that only the pool still holds the transfer, so nobody can read
            // the result. A finished one leaves in the update after the one that finished it.
            const bool isOver = transfer->done || transfer.use_count() == 1;
            // This comes before the erasure, which may destroy the transfer and clean up its
            // handle.
            if (isOver) curl_multi_remove_handle(multi, transfer->handle);
            return isOver;
        });
        if (running.empty()) return;

        int left = 0;
        curl_multi_perform(multi, &left);
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            for (const auto& transfer : running) {
                if (transfer->handle == message->easy_handle)
                    Finish(*transfer, message->data.result);
            }
        }
    }

    bool IsBusy() const { return !running.empty(); }

private:
    static void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        // Receive causes the first code by refusing bytes, and curl gives the second for the size
        // limit. What had arrived is dropped, so no partial body is left.
        if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.error = "The reply is too large";
            transfer.body = {};
        } else if (result != CURLE_OK) {
            transfer.error = curl_easy_strerror(result);
        } else if (status >= 300) {
            // A redirect that was not followed also ends here: a 302 after a post gives "Status
            // 302" and keeps its body.
            transfer.error = fmt::format("Status {}", status);
        }
        transfer.done = true;
    }

    CURLM* multi = curl_multi_init();
    std::vector<std::shared_ptr<Transfer>> running;
};

Transfer::Transfer(const std::string& url, Limits limits)
    : handle(curl_easy_init()), maxBytes(limits.maxBytes) {
    // A zero byte would cut the address short, and so change it.
    curl_easy_setopt(handle, CURLOPT_URL, url.find('\0') == std::string::npos ? url.c_str() : "");
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name lookup that hangs.
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(limits.seconds));
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    // Curl keeps this pointer, so the transfer must stay at one address until its handle is
    // cleaned up.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
}

Transfer::~Transfer() {
    curl_easy_cleanup(handle);
}

std::shared_ptr<Transfer> Transfer::Get(const std::string& url, Limits limits) {
    auto transfer = std::make_shared<Transfer>(url, limits);
    curl_easy_setopt(transfer->handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer->handle, CURLOPT_MAXREDIRS, 5L);
    return PerRun<TransferPool>().Start(std::move(transfer));
}

std::shared_ptr<Transfer> Transfer::Post(const std::string& url, const std::string& body,
                                         Limits limits) {
    auto transfer = std::make_shared<Transfer>(url, limits);
    // The size must be set before the body is copied, or curl would measure the body up to its
    // first zero byte.
    curl_easy_setopt(transfer->handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(transfer->handle, CURLOPT_COPYPOSTFIELDS, body.data());
    return PerRun<TransferPool>().Start(std::move(transfer));
}

size_t Transfer::Receive(char* bytes, size_t size, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Returning fewer bytes than were offered makes curl abort. With a limit of 10 and 8 held, 2
    // more are taken but 3 are refused.
    if (transfer.body.size() + size * count > transfer.maxBytes) return 0;
    transfer.body.append(bytes, size * count);
    return size * count;
}

void Transfer::UpdateAll() {
    if (TransferPool* pool = PerRunIfUsed<TransferPool>()) pool->Update();
}

bool Transfer::AnyUnderWay() {
    const TransferPool* pool = PerRunIfUsed<TransferPool>();
    return pool && pool->IsBusy();
}

Wait Transfer::Finished() const {
    // The condition captures this, so the caller must hold the transfer for as long as it waits.
    return Until([this] { return done; });
}

}  // namespace kerbside
