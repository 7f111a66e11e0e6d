#pragma once

#include <functional>
#include <string>

#include "engine/scene/Task.h"
#include "promotion/protocol/Replies.h"
#include "promotion/protocol/Requests.h"

/// The client of the promotion server. Each request is a task for the caller to start, which ends
/// in one of its two callbacks; stopping the task abandons the request.
namespace kerbside::ServerConnector {

template <class Reply>
using Success = std::function<void(const Reply&)>;
/// The text holds the server's reply, if there was one.
using Fail = std::function<void(const std::string&)>;

struct Settings {
    std::string addressHeader;  ///< "https", or "http" for a server on this machine.
    std::string addressIP;
    std::string port;
    std::string appKey;
    std::string appSecretId;
};

void Configure(const Settings& settings);

/// Empty when no server is set, or one that may not be used; then nothing is ever sent.
const std::string& address();

/// The guard that requests for the switch and for pages hold. A second such request is told
/// PromotDebug::WaitForLastOneRequest through its failure callback, and is then sent all the same.
bool inActioning();
void SetInActioning(bool value);

Task RequestGamePromotFlag(const std::string& bundle, PromotPlatformType platform,
                           Success<PromotResponseBodyPromotFlag> success, Fail fail);
Task RequestPromotGameList(const std::string& bundle, PromotPlatformType platform,
                           Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                           const PromotResourceTypes& resource_type);
Task RequestUnPromotGameList(const std::string& bundle, PromotPlatformType platform, int pageIndex,
                             Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                             const PromotResourceTypes& resource_type);
Task RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> success, Fail fail,
                                std::vector<PromotRequestBodyGameResource> game_ids);

Task SendGameStartEvent(const std::string& bundle, PromotPlatformType platform,
                        Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning);
Task SendClickEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                     const PromotEvents& promotIds);
Task SendDisplayedEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                         const PromotEvents& promotIds);

std::string GetTimeStamp();
std::string GetSign(const std::string& timeStamp, const std::string& bodyjsonData);
/// The digest of an ASCII text's characters in sorted order, without its blanks.
std::string GetSHA1(std::string input);

}  // namespace kerbside::ServerConnector
