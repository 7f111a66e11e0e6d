#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "promotion/manager/GetGameInfoRequest.h"
#include "promotion/manager/PromotResourceReadyInfo.h"
#include "promotion/protocol/Replies.h"
#include "promotion/protocol/Requests.h"
#include "promotion/resources/PromotResourceInfoLoader.h"
#include "promotion/views/PromotBannerShowOptions.h"

namespace kerbside {

class PromotBanner;
class PromotDetailFillItem;
class PromotFullScreenInterstital;
class PromotInterstital;
class PromotMoregames;
class Transfer;

/// Learns from the promotion server which of the makers' other games to show, downloads their
/// pictures and videos, and hands them to the views. With no server set, it does nothing at all.
class PromotSystemManagers : public Component {
public:
    using PendingRequest = std::shared_ptr<GetGameInfoRequest>;

    // The server; see ServerConnector::Settings.
    std::string addressHeader;
    std::string addressIP;
    std::string port;
    std::string appKey;
    std::string appSecretId;

    bool debugFlag = false;
    bool simulateInstallInEditor = false;  ///< Pretends that a quarter of the games are installed.

    // What a game needs for each use.
    PromotResourceTypes promotListResourceTypes;
    PromotResourceTypes promotInterstitialResourceTypes;
    PromotResourceTypes promotFullScreenInterstitialResourceTypes;
    PromotResourceTypes promotVideoResourceTypes;
    const PromotResourceTypes promotBannerResourceTypes{PromotResourceType::Icon};
    const PromotResourceTypes unPromotResourceTypes{PromotResourceType::Icon};

    int maxVideoCacheResourceCount = 10;
    int maxImageCacheResourceCount = 200;
    int preLoadPromotInterstitialResourceCount = 5;  ///< Games of a list that download unasked.
    int maxResourceLoading = 5;                      ///< At once; 0 is no limit.
    int failReconnectDelay = 10;                     ///< Seconds.
    int maxExpiresResourceUrlCount = 0;  ///< Expired addresses before fresh ones are asked for.
    std::string expireErrorCode = "403";
    std::string expireErrorKeyWord = "<Expires>";
    float autoFreshResourceTypeTimeInterval = 10;  ///< Real seconds.
    float minSendEventOffsetTime = 60;  ///< Real seconds between two reports of one kind.

    PromotResponseBodyPromotFlag promotFlag;
    PromotGames promotGames;
    PromotGames unPromotGames;  ///< The makers' further games, as far as they have been paged in.

    /// The service hub writes into this directly.
    static inline RunLocal<PromotBannerShowOptions> preBannerShowOptions;

    static void Describe(TypeInfo<PromotSystemManagers>& type);

    // Life cycle: PromotSystemManagers.cpp

    /// The scene's, or else one made from the template, at most once a run. It can be none.
    static Ref<PromotSystemManagers> Instance();
    static std::string GetTargetName() { return "PromotSystemManagers"; }
    static PromotPlatformType DetectPromotPlayformType() { return PromotPlatformType::Android; }

    /// Abandons everything and asks the server again. A partial one keeps the server's switch and
    /// the verified downloads.
    void Init(bool forceClearAll = true);
    void SetDebug();
    void SetCullInstallFlag(bool cull);
    void ClampCacheResourceCount();
    void CheckAndRemoveInstallGames();

    std::string bundle() const;
    PromotPlatformType platform() const;
    // These two take effect with the next Init.
    void SetBundle(std::string package) { _bundle = std::move(package); }
    void SetPlatform(PromotPlatformType store) { _platform = store; }
    bool cullInstalledGames() const { return _cullInstalledGames; }
    bool enablePromot() const { return promotFlag.enable_promote_other; }
    void SetEnablePromot(bool enable) { promotFlag.enable_promote_other = enable; }
    int promotGamesCount() const {
        return enablePromot() ? static_cast<int>(promotGames.size()) : 0;
    }
    bool hasLoadPromotGameList() const { return promotGamesCount() > 0; }
    bool IsInstalled(const PromotResponseBodyGameInfo& game) const;

    void OnStart() override;
    void OnFrame() override;

    // The conversation with the server: RequestChain.cpp

    void RequestPromotFlagFromServer();
    void RequestPromotListFromServer();
    void RequestUnPromotListFromServer();
    bool inActioning() const;
    bool HasReachUnPromotListEnd() const { return unPromotGamesCurrentPage == -1; }

    // Lists for views: GameLists.cpp. A request may be answered before the call returns.

    PendingRequest GetPromotGameInfos(Ref<SceneObject> item, GetGameInfoRequest::Callback callback);
    /// Answers with one page, and after the last one with the end mark.
    PendingRequest GetUnPromotGameInfos(Ref<SceneObject> item,
                                        GetGameInfoRequest::Callback callback, int startIndex);

    // Downloads: Downloads.cpp

    /// The resource's loader, with its download started. Without `forceLoad`, null if it has none
    /// yet.
    PromotLoader GetResourceLoader(bool forceLoad,
                                   const PromotResponseBodyResourceInfo* resourceInfo);
    /// The delay is in game time. No resource is fetched twice within `failReconnectDelay`.
    void StartLoadResourceDatas(const PromotLoader& loader, float delay = 0);
    void StartReLoadFailResourceDatas(const PromotLoader& loader);

    // Readiness and picks: ReadyLists.cpp. A pick avoids `cullItem` unless nothing else is ready.

    bool IsPromotBannerReady();
    bool IsPromotInterstitialReady();
    bool IsPromotFullScreenInterstitialReady();
    bool IsPromotVideoReady();
    /// Keeps the group for these types in `target`.
    bool IsPromotResourceReady(PromotReadyGroup& target, const PromotResourceTypes& resourceTypes);
    /// Of the first games, whatever the server's switch says. Starts what is missing.
    bool IsPromotResourceReady(int gameCount, const PromotResourceTypes& resourceTypes);
    bool IsPromotResourceReady(const PromotResourceTypes&) { return IsPromotBannerReady(); }
    bool IsResourceReady(bool forceLoad, const PromotGame& game, const PromotResourceTypes& types);

    PromotGame GetPromotBannerInfo(const PromotGame& cullItem, bool requireReady = true);
    PromotGame GetPromotInterstitialInfo(const PromotGame& cullItem, bool requireReady = true);
    PromotGame GetPromotFullScreenInterstitialInfo(const PromotGame& cullItem,
                                                   bool requireReady = true);
    PromotGame GetPromotVideoInfo(const PromotGame& cullItem, bool requireReady = true);
    PromotGame GetPromotResourceInfo(PromotReadyGroup& target, const PromotResourceTypes& types,
                                     const PromotGame& cullItem, bool requireReady = true);
    static PromotGame GetRandomGamsInfo(PromotGames games, const PromotGame& cullItem);

    // The views: Showing.cpp

    static bool IsInDisplaying(Ref<Component> item);
    bool InShowingPromotMoregames() const;
    bool InShowingInterstitalTypePromotItem() const;
    void ShowInterstitialAds();
    void ShowFullScreenInterstitialAds();
    bool OpenPromotMoreGames(bool isPublisher);
    bool OpenGameMarketPage();

    static bool bannerLoaded();
    static bool IsInShowingBanner();
    /// The banner stays hidden while any holder lives.
    static void LockBanner(Ref<SceneObject> item);
    static void UnLockBanner(Ref<SceneObject> item);
    bool CheckIsLockBanner();
    void ShowBannerAd() { ShowBannerAd(*preBannerShowOptions); }
    void ShowBannerAd(PromotBannerShowOptions options);
    void LoadBanner(PromotBannerShowOptions options, bool hide = false);
    void HideBannerAd();
    void DestroyBannerAd();
    static std::string GetOptionsInfo(PromotBannerShowOptions options);

    // Statistics: Statistics.cpp

    void AddClickEvent(const PromotDetailFillItem& item);
    void AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition = false);
    void SendClickEventToServer();
    void SendDisplayedEventToServer();

private:
    /// What one kind of view draws from.
    struct Format {
        const PromotGames& allGames;
        PromotGames& readyGames;
        const PromotResourceTypes& types;
    };

    /// The events of one kind.
    struct EventBatch {
        double preSendTime = 0;
        PromotEvents currentIds;
        PromotEvents inSendingIds;
    };
    using SendEvents = Task (*)(std::function<void(const PromotResponseBodyMessage&)>,
                                std::function<void(const std::string&)>, bool, const PromotEvents&);

    static void RenameInstance();
    void ClearGames();
    std::vector<PromotGames*> ShowableLists();

    void RequestPromotFlagSuccess(const PromotResponseBodyPromotFlag& flag);
    void RequestPromotFlagFail(const std::string& text);
    void SendGameStartEventToServer();
    void RequestPromotListSuccess(const PromotResponseBodyOnPromotGames& reply);
    void RequestPromotListFail(const std::string& text);
    void RequestUnPromotListSuccess(const PromotResponseBodyUnPromotGames& reply);
    void RequestUnPromotListFail(const std::string& text);
    /// Takes from a page the games that are to stand in for installed ones.
    PromotGames ChooseReplacements(PromotGames& page);
    void RequestAdditionResourceFromServer(const PromotGames& games);
    void RequestAdditionResourceSuccess(const PromotResponseBodyAdditionPromotGames& reply);
    void RequestAdditionResourceFail(const std::string& text);
    int GetAdditionGameIndex(const std::string& game_id) const;

    void InvokePromotGameInfosCallback();
    /// When giving up, waiting requests get what is known as if it were all.
    void InvokeUnPromotGameInfosCallback(bool isGivingUp = false);
    void ServeUnPromotRequest(GetGameInfoRequest& request, bool isGivingUp);
    bool NeedLoadMore(int currentCount, int targetIndex, int targetCount) const;
    void DropPendingRequests();

    Task RetryLater(PromotLoader loader, float delay);
    Task LoadResourceDatas(PromotLoader loader);
    void StartLoadNextResourceDatas();
    bool CheckExpireResourceUrl(const Transfer& transfer) const;
    void AddExpireResourceUrl(const PromotLoader& loader);
    Task RestartForFreshAddresses();
    bool IsQueueFull() const;
    void DropDownloads(bool keepVerified);

    Format BannerFormat();
    Format InterstitialFormat();
    Format FullScreenFormat();
    Format VideoFormat();
    Format GroupFormat(PromotReadyGroup& target, PromotResourceTypes types);
    bool IsPromotReady(const Format& format);
    PromotGame GetPromotInfo(const Format& format, const PromotGame& cullItem, bool requireReady);
    void CheckResourceReady(const Format& format);
    void AddNewResourceLoad(PromotResourceType type);
    void CheckAutoFreshResourceReadyGameList();
    void FreshResourceReadyGameList(bool forceFresh);

    void DestroyViews();

    static void AddPromotEvents(PromotEvents& list, const PromotDetailFillItem& item);
    void SendPromotEventsToServer(EventBatch& batch, SendEvents send, const char* name);

    static inline Ref<PromotSystemManagers> _instance;
    static inline RunLocal<bool> hasHadInstance;
    static inline RunLocal<bool> isBannerWantShowNow;

    std::string _bundle;  ///< Empty for the application's own.
    PromotPlatformType _platform = PromotPlatformType::Unknown;
    bool _cullInstalledGames = true;
    std::string nowLoadScene;

    bool hasRetryRequestPromotFlag = false;
    bool hasRetryRequestPromotList = false;
    PromotGames promotGames_Installed;
    PromotGames promotGames_Addition;  ///< Each replaces the installed game of the same index.
    int unPromotGamesCurrentPage = 1;  ///< The next to ask for; -1 after the last.
    int unPromotGamesPageElementCount = -1;
    int uselessPagesInARow = 0;
    std::vector<PendingRequest> cacheGetPromotGameInfosCallbacks;
    std::vector<PendingRequest> cacheGetUnPromotGameInfosCallbacks;

    std::vector<PromotResourceInfoLoaderArray> items;
    PromotLoaderList inRequestingInfoLoaderList;
    PromotLoaderList waitingInfoLoaderList;
    PromotLoaderList expiresUrlInfoLoaderList;
    double noRestartBefore = 0;
    TaskHandle restart;

    PromotGames promotBannerResourceReadyGames;
    PromotGames promotInterstitialGames;
    PromotGames promotInterstitialResourceReadyGames;
    PromotGames promotFullScreenInterstitialGames;
    PromotGames promotFullScreenInterstitialResourceReadyGames;
    PromotGames promotVideoGames;
    PromotGames promotVideoResourceReadyGames;
    std::vector<PromotReadyGroup> unSpeicalItemResourceReadyInfoList;
    PromotResourceTypes requireAutoFreshResourceTypes;
    float autoFreshResourceTypeTimeLeft = 0;

    Ref<PromotBanner> currentPromotBannerItem;
    Ref<PromotInterstital> currentPromotInterstital;
    Ref<PromotFullScreenInterstital> currentPromotFullScreenInterstital;
    Ref<PromotMoregames> currentPromotMoregames;
    std::vector<Ref<SceneObject>> lockBannerItems;

    EventBatch clicks;
    EventBatch impressions;
};

}  // namespace kerbside
