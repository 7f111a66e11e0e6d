/*
 * Downloads the promotion's resources, with a limit on how many load at once. GetResourceLoader
 * finds or makes a loader, and StartLoadResourceDatas starts it, queues it or puts it off.
 * LoadResourceDatas tries the cache, then the network, and on finishing gives its place to the
 * next in the queue. Addresses that have expired are gathered until there are enough of them to
 * start the manager afresh.
 */
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Transfer.h"
#include "promotion/manager/PromotSystemManagers.h"

namespace kerbside {
namespace {

using Self = PromotSystemManagers;
using State = PromotResourceInfoLoaderState;

constexpr int downloadSeconds = 90;

}  // namespace

// Returns null without information, or for an unknown resource unless forceLoad is set. The loader
// is returned before its data is there.
PromotLoader Self::GetResourceLoader(bool forceLoad,
                                     const PromotResponseBodyResourceInfo* resourceInfo) {
    if (!resourceInfo) return nullptr;
    PromotLoaderList& list =
        PromotResourceInfoLoaderArray::GetLoaders(items, resourceInfo->resource_type);
    const int index = list.IndexOf(*resourceInfo);
    if (index < 0 && !forceLoad) return nullptr;

    PromotLoader loader =
        index < 0
            ? list.loaders.emplace_back(std::make_shared<PromotResourceInfoLoader>(*resourceInfo))
            : list.loaders[static_cast<size_t>(index)];
    // A new checksum means new content under a known entry, so the old result is dropped and
    // loaded again.
    if (loader->resourceInfo.md5 != resourceInfo->md5) loader->ResetInfo(*resourceInfo);
    StartLoadResourceDatas(loader);
    return loader;
}

// A limit of zero or less means that there is none.
bool Self::IsQueueFull() const {
    return maxResourceLoading > 0 &&
           std::ssize(inRequestingInfoLoaderList.loaders) >= maxResourceLoading;
}

void Self::StartLoadResourceDatas(const PromotLoader& loader, float delay) {
    // Nothing to do for a loader that has its data, waits for its retry or is being loaded; this
    // keeps one loader from running twice.
    if (loader->state == State::Success || loader->retry.IsRunning() ||
        inRequestingInfoLoaderList.Contains(loader))
        return;

    loader->state = State::DelayInRequesting;
    if (delay > 0 || Time::Real() < loader->notBefore) {
        // It waits outside the queue, where it holds up nobody.
        waitingInfoLoaderList.RemoveWithCheck(loader);
        loader->retry = StartTask(RetryLater(loader, delay));
    } else if (IsQueueFull()) {
        waitingInfoLoaderList.AddWithCheck(loader);
    } else {
        waitingInfoLoaderList.RemoveWithCheck(loader);
        inRequestingInfoLoaderList.AddWithCheck(loader);
        StartTask(LoadResourceDatas(loader));
    }
}

void Self::StartReLoadFailResourceDatas(const PromotLoader& loader) {
    StartLoadResourceDatas(loader, static_cast<float>(failReconnectDelay));
}

// The loader is taken by value, since the task lives on after the caller's reference may be gone.
Task Self::RetryLater(PromotLoader loader, float delay) {
    co_await Seconds(delay);
    co_await Until([&] { return Time::Real() >= loader->notBefore; });
    // Cleared before the start, which would otherwise take the retry for one still running and
    // return.
    loader->retry = {};
    StartLoadResourceDatas(loader);
}

Task Self::LoadResourceDatas(PromotLoader loader) {
    loader->state = State::InRequesting;
    // Even cached data thus comes a frame later, once the caller has its loader.
    co_await NextFrame();

    bool hasExpired = false;
    if (loader->resourceInfo.GetCacheFileName().empty() || loader->resourceInfo.md5.empty()) {
        loader->SetData({});
    } else if (!loader->LoadFromCache()) {
        const auto transfer =
            Transfer::Get(loader->resourceInfo.url, {loader->MaxBytes(), downloadSeconds});
        co_await transfer->Finished();
        loader->SetData(transfer->Error().empty() ? transfer->Body() : "");
        hasExpired = CheckExpireResourceUrl(*transfer);
    }
    // With a delay of 5, a load that ends at 100 cannot start again before 105.
    loader->notBefore = Time::Real() + failReconnectDelay;
    if (loader->state == State::Success) AddNewResourceLoad(loader->resourceInfo.resource_type);

    // The place must be freed first, or a full queue would still look full to the next loader.
    inRequestingInfoLoaderList.RemoveWithCheck(loader);
    StartLoadNextResourceDatas();
    if (hasExpired) AddExpireResourceUrl(loader);
}

void Self::StartLoadNextResourceDatas() {
    while (!waitingInfoLoaderList.loaders.empty() && !IsQueueFull()) {
        // A copy, because removing the entry drops the list's own pointer. A loader that must
        // still wait takes no place, so the loop goes on to the one after it.
        const PromotLoader next = waitingInfoLoaderList.loaders.front();
        waitingInfoLoaderList.RemoveWithCheck(next);
        StartLoadResourceDatas(next);
    }
}

// Both the code in the error and the key word in the body must match; other failures do not count
// as expiry.
bool Self::CheckExpireResourceUrl(const Transfer& transfer) const {
    return Contains(transfer.Error(), expireErrorCode) &&
           Contains(transfer.Body(), expireErrorKeyWord);
}

void Self::AddExpireResourceUrl(const PromotLoader& loader) {
    expiresUrlInfoLoaderList.loaders.push_back(loader);
    // With a maximum of 3, the third expired address starts the restart, and more of them do not
    // start a second while it runs.
    if (std::ssize(expiresUrlInfoLoaderList.loaders) >= maxExpiresResourceUrlCount &&
        !restart.IsRunning()) {
        restart = StartTask(RestartForFreshAddresses());
    }
}

Task Self::RestartForFreshAddresses() {
    // Keeps restarts at least failReconnectDelay apart, even if the fresh addresses expire at
    // once.
    co_await Until([&] { return Time::Real() >= noRestartBefore; });
    noRestartBefore = Time::Real() + failReconnectDelay;
    Init(false);
}

// Empties the three queues and drops the loaders, except those that have succeeded if keepVerified
// is set.
void Self::DropDownloads(bool keepVerified) {
    for (PromotResourceInfoLoaderArray& array : items) {
        std::erase_if(array.loaders, [&](const PromotLoader& loader) {
            // A view that still holds it will ask for it again.
            if (loader->state != State::Success) loader->state = State::Failed;
            return !keepVerified || loader->state != State::Success;
        });
    }
    inRequestingInfoLoaderList = {};
    waitingInfoLoaderList = {};
    expiresUrlInfoLoaderList = {};
}

}  // namespace kerbside
