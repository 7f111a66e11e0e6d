#include "promotion/protocol/ServerConnector.h"

#include "engine/base/Calendar.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/net/Device.h"
#include "engine/net/Digests.h"
#include "engine/net/Transfer.h"
#include "promotion/PromotDebug.h"
#include "promotion/protocol/JsonCustom.h"

namespace kerbside::ServerConnector {
namespace {

constexpr const char* getGamePromotFlagAPI = "/game/promote/enable";
constexpr const char* getPromotGameListAPI = "/game/promote/active/list";
constexpr const char* getUnPromotGameListAPI = "/game/promote/inactive/list";
constexpr const char* getGameResourceListAPI = "/game/resource/list";
constexpr const char* sendResourceDisplayedEventApi = "/statistic/resource/show";
constexpr const char* sendResourceClickEventApi = "/statistic/resource/click";
constexpr const char* sendGameStartEventApi = "/statistic/game/start";

struct State {
    Settings settings;
    std::string address;
    bool _inActioning = false;
};

RunLocal<State> state;

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && host.find_first_not_of("0123456789.") == std::string::npos);
}

std::string AddressOf(const Settings& settings) {
    if (settings.addressIP.empty()) return {};
    const std::string scheme = ReplaceAll(settings.addressHeader, "://", "");
    const bool isAllowed =
        scheme == "https" || (scheme == "http" && IsLoopback(settings.addressIP));
    if (!isAllowed || settings.port.find_first_not_of("0123456789") != std::string::npos) {
        PromotDebug::LogError(
            "The promotion server needs https and a numeric port; it will not be used");
        return {};
    }
    return scheme + "://" + settings.addressIP + (settings.port.empty() ? "" : ":" + settings.port);
}

std::string SignConnectUrl(const std::string& url, const std::string& body) {
    const std::string timeStamp = GetTimeStamp();
    const std::string sign = GetSign(timeStamp, body);
    PromotDebug::Conceal(sign);
    return fmt::format("{}?timestamp={}&sign={}&appkey={}", url, timeStamp, sign,
                       state->settings.appKey);
}

void InvokeAction(const auto& action, const auto& value) {
    if (action) action(value);
}

template <class Reply>
void Answer(const std::string& url, const Transfer& transfer, const Success<Reply>& success,
            const Fail& fail) {
    const std::string& text = transfer.Body();
    if (!transfer.Error().empty()) {
        InvokeAction(fail, "www.Error:" + transfer.Error() + " www.Text " + text);
        return;
    }
    PromotDebug::Log("url:{} -> Result Text:{}", url, text);
    std::optional<Reply> reply = JsonCustom::ToObject<Reply>(text);
    if (!reply || reply->code != "0000") {
        InvokeAction(fail, " www.Text " + text);
        return;
    }
    try {
        reply->CheckAndFixNullError();
        InvokeAction(success, *reply);
    } catch (const std::exception& error) {
        PromotDebug::LogError("End Connect:{} success callback Error:{}", url, error.what());
    }
}

/// The log gets the address without its signature.
template <class Reply>
Task Connect(std::string url, std::string body, Success<Reply> success, Fail fail,
             bool checkActioning) {
    if (address().empty()) co_return;
    if (checkActioning) {
        if (inActioning()) InvokeAction(fail, PromotDebug::WaitForLastOneRequest);
        SetInActioning(true);
    }
    PromotDebug::Log("Start Connect:{}", url);
    PromotDebug::Log("Start Connect Body:{}", body);
    const double began = Time::Real();
    const std::shared_ptr<Transfer> transfer = Transfer::Post(SignConnectUrl(url, body), body, {});
    co_await transfer->Finished();

    // Not afterwards, when a callback may have taken the guard for its own request.
    if (checkActioning) SetInActioning(false);
    PromotDebug::Log("{} Use Time:{:.2f}", url, Time::Real() - began);
    try {
        Answer(url, *transfer, success, fail);
    } catch (const std::exception& error) {
        PromotDebug::LogError("Connect {}, Exception:{}", url, error.what());
    }
}

template <class Reply>
Task ConnectAPI(const char* api, const auto& jsonDataPost, Success<Reply> success, Fail fail,
                bool checkActioning) {
    return Connect(address() + api, JsonCustom::ToJson(jsonDataPost), std::move(success),
                   std::move(fail), checkActioning);
}

Task SendPromotEvent(const char* api, Success<PromotResponseBodyMessage> success, Fail fail,
                     bool checkActioning, const PromotEvents& promotIds) {
    return ConnectAPI(api, PromotEventBodyDeviceAndPromotIds{Device::UniqueId(), promotIds},
                      std::move(success), std::move(fail), checkActioning);
}

}  // namespace

void Configure(const Settings& settings) {
    PromotDebug::Conceal(settings.appKey);
    PromotDebug::Conceal(settings.appSecretId);
    state->settings = settings;
    state->address = AddressOf(settings);
}

const std::string& address() {
    return state->address;
}
bool inActioning() {
    return state->_inActioning;
}
void SetInActioning(bool value) {
    state->_inActioning = value;
}

Task RequestGamePromotFlag(const std::string& bundle, PromotPlatformType platform,
                           Success<PromotResponseBodyPromotFlag> success, Fail fail) {
    return ConnectAPI(getGamePromotFlagAPI, PromotRequestBodyGameKey(bundle, platform),
                      std::move(success), std::move(fail), true);
}

Task RequestPromotGameList(const std::string& bundle, PromotPlatformType platform,
                           Success<PromotResponseBodyOnPromotGames> success, Fail fail,
                           const PromotResourceTypes& resource_type) {
    return ConnectAPI(getPromotGameListAPI,
                      PromotRequestBodyResourceType(bundle, platform, resource_type),
                      std::move(success), std::move(fail), false);
}

Task RequestUnPromotGameList(const std::string& bundle, PromotPlatformType platform, int pageIndex,
                             Success<PromotResponseBodyUnPromotGames> success, Fail fail,
                             const PromotResourceTypes& resource_type) {
    return ConnectAPI(
        getUnPromotGameListAPI,
        PromotRequestBodyResourceTypeAndPage(bundle, platform, pageIndex, resource_type),
        std::move(success), std::move(fail), true);
}

Task RequestGamePromotResources(Success<PromotResponseBodyAdditionPromotGames> success, Fail fail,
                                std::vector<PromotRequestBodyGameResource> game_ids) {
    return ConnectAPI(getGameResourceListAPI,
                      PromotRequestBodyGameResourceList{std::move(game_ids)}, std::move(success),
                      std::move(fail), false);
}

Task SendGameStartEvent(const std::string& bundle, PromotPlatformType platform,
                        Success<PromotResponseBodyMessage> success, Fail fail,
                        bool checkActioning) {
    return ConnectAPI(sendGameStartEventApi,
                      PromotEventBodyClientDevice(Device::UniqueId(), bundle, platform),
                      std::move(success), std::move(fail), checkActioning);
}

Task SendClickEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                     const PromotEvents& promotIds) {
    return SendPromotEvent(sendResourceClickEventApi, std::move(success), std::move(fail),
                           checkActioning, promotIds);
}

Task SendDisplayedEvenst(Success<PromotResponseBodyMessage> success, Fail fail, bool checkActioning,
                         const PromotEvents& promotIds) {
    return SendPromotEvent(sendResourceDisplayedEventApi, std::move(success), std::move(fail),
                           checkActioning, promotIds);
}

std::string GetTimeStamp() {
    return ToText(static_cast<int32_t>(Calendar::UnixSeconds()));
}

std::string GetSign(const std::string& timeStamp, const std::string& bodyjsonData) {
    return GetSHA1(bodyjsonData + timeStamp + state->settings.appSecretId + state->settings.appKey);
}

std::string GetSHA1(std::string input) {
    std::erase(input, ' ');
    std::ranges::sort(input);
    std::string digest = digests::Sha1(input);
    if (digest.empty()) PromotDebug::LogError("SHA1 Error:the system refuses the algorithm");
    return digest;
}

}  // namespace kerbside::ServerConnector
