#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "player/backend/BackendTypes.h"
#include "player/wallet/ECurrencyType.h"
#include "protocol/backend/AccountCalls.h"
#include "protocol/backend/CatalogItem.h"
#include "protocol/backend/FriendCalls.h"
#include "protocol/backend/FunctionCalls.h"
#include "protocol/time/DateTime.h"
#include "tools/services/Singleton.h"

namespace progression {
struct RewardsBundle;
}

namespace player {

class CurrencySync;
struct PublicProfileData;

/// The game's client of the backend. It logs in when it starts and lives for the run.
/// The bodies are split by the same subjects as the declarations.
class PlayFabManager : public engine::Component, public tools::Singleton<PlayFabManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    using CatalogItem = protocol::CatalogItem;
    using ItemInstances = std::vector<protocol::ItemInstance>;
    using LeaderboardRows = std::vector<protocol::LeaderboardEntry>;
    using Bundles = std::vector<progression::RewardsBundle>;

    static constexpr const char* c_realMoneyCurrencyID = "RM";
    static constexpr const char* c_publicData = "PublicProfile";
    static constexpr const char* c_avatarURLSeparator = "::";

    PlayFabManager();
    ~PlayFabManager() override;

    static inline engine::Event<> OnPlayerID;
    /// A request without a handler of its own got no answer.
    static inline engine::Event<> OnConnectionError;
    static inline engine::Event<std::string> OnAvatarURLUpdate;
    static inline engine::Event<std::string> OnDisplayNameUpdate;
    static inline engine::Event<const protocol::PlayFabError&> OnDisplayNameFailed;
    /// A gacha could not be opened. It stays pending, but whoever waits for it can stop.
    static inline engine::Event<> OnGachaFailed;
    engine::Event<> OnBackendReady;

    // Login
    /// The catalogue and the title data have arrived.
    bool IsInitialized() const { return _isInitialized; }
    /// The login has stopped at an error, and goes on only through RetryLogin.
    bool HasLoginFailed() const { return _hasLoginFailed; }
    void RetryLogin();
    static bool IsPreview();
    /// Gets a token and hands it to the match rooms and the chat, which it connects.
    void AuthenticatePhotonUsingPlayFab(ErrorAction onError);
    /// Hands the match rooms and the chat a new token when theirs is a day old, since it lapses after some days of
    /// play or of clock changes. `onEnded` runs however that goes; on a failure the old token stays.
    void RenewRealtimeTokenIfOld(Action onEnded);
    /// The shared failure handler: logs, and raises OnConnectionError for a lost connection.
    static void OnPlayFabError(const protocol::PlayFabError& error);

    // Start-up steps
    /// On a failure the callback gets the device's time.
    engine::Routine RequestServerTime(std::function<void(std::int64_t)> callback);
    /// Never ends while an update is required. A failed read ends it after `onError`.
    engine::Routine CheckForForceUpdate(ErrorAction onError);
    static void DisplayForceUpdate(const std::string& forceUpdateVersion);
    /// Tells the backend the language when it has changed. `onEnded` runs however that goes.
    void UpdatePlayFabLanguage(Action onEnded = {});

    // Server functions
    static void ExecuteFunction(const std::string& name, protocol::Json parameter,
                                ResultAction<protocol::FunctionAnswer> onAnswer, ErrorAction onError);
    /// For a function that hands something out only once. When its answer is lost, the next claim with the same
    /// parameter, in this run or a later one, gets that answer. `onAnswer` must grant at once.
    static void ClaimFromFunction(const std::string& name, protocol::Json parameter,
                                  ResultAction<protocol::FunctionAnswer> onAnswer, ErrorAction onError);
    static void IsBackendAvailable(Action onAvailable, Action onUnavailable);
    /// Overwrites the backend's balances with the local ones.
    void UpdateCurrenciesAbsolute(Action onSuccess, ErrorAction onError);

    // Identity
    const std::string& PlayerID() const { return _playerID; }
    /// Whether the login made the account.
    bool IsNewAccount() const { return _isNewAccount; }
    const std::string& DisplayName() const { return _displayName; }
    /// Empty when unknown.
    const std::string& Country() const { return _country; }
    void SetCountry(std::string country) { _country = std::move(country); }
    /// The avatar's address without the frame; the default avatar's until one is chosen.
    std::string AvatarURL() const;
    void SetAvatarURL(std::string address) { _avatarURL = std::move(address); }
    static std::string c_NonLoggedPlayerName();
    static std::string NonLoggedPlayerName(const std::string& playerID);
    void UpdateDisplayName(const std::string& displayName, std::function<void(bool succeeded)> onEnded = {});
    void UpdateAvatarURL(const std::string& avatarURL, std::function<void(bool succeeded)> onEnded = {});
    void UpdateAvatarFrame(const std::string& avatarFrame);
    /// Hides the overlay at its end; `OnDataUpdated` runs only when everything was stored.
    engine::Routine UpdateDisplayData(std::string displayName, std::string avatarURL, Action OnDataUpdated,
                                      bool ignoreAvatarURL, bool ignoreDisplayName);
    void UpdatePublicData(Action onSuccess, ErrorAction onError);
    /// A player who has stored none gets the default profile. Without `onError`, the shared handler hears of a failure.
    void GetPublicData(const std::string& playfabID, ResultAction<PublicProfileData> resultCallback,
                       ErrorAction onError = {});
    void FacebookLink(const std::string& token, Action callback);
    void FacebookUnlink(Action callback);

    // Statistics, leaderboards and friends
    void UpdateStats(std::vector<protocol::StatisticUpdate> updates, Action onSuccess, ErrorAction onError);
    void UpdateStat(protocol::StatisticUpdate update, Action onSuccess, ErrorAction onError);
    void GetPlayerStatistic(const std::string& statName, ResultAction<protocol::PlayerStatistics> successCallback,
                            ErrorAction errorCallback);
    /// The callback does not run for a statistic that the player lacks.
    void RequestStat(const std::string& stat, std::function<void(int)> Callback);
    void GetDailyRankingLeaderboard(int playersInTheTop, ResultAction<protocol::LeaderboardResult> resultCallback,
                                    ErrorAction onError);
    void GetFriendLeaderboard(ResultAction<LeaderboardRows> resultCallback, ErrorAction onError);
    void GetLeaderboardAroundPlayer(ResultAction<LeaderboardRows> resultCallback, ErrorAction onError);
    void GetCurrentPlayerDailyRankingInfo(ResultAction<LeaderboardRows> resultCallback, ErrorAction onError);
    void GetFriendsList(ResultAction<std::vector<protocol::FriendInfo>> resultCallback, ErrorAction onError);
    /// The result is "success", "notFound", "pendingResponse" or "alreadyFriends".
    void SendFriendInvite(const std::string& nameOrID, ResultAction<std::string> onResult, ErrorAction onError);
    void GetPlayFabIDByDisplayName(const std::string& name, ResultAction<std::string> resultCallback,
                                   ErrorAction errorCallback);
    /// Without `onError`, the shared handler hears of a failure.
    void AcceptFriendRequest(const std::string& id, Action OnFriendRequestAccepted, ErrorAction onError = {});
    void DeclineFriendRequest(const std::string& id, Action OnFriendRequestDeclined, ErrorAction onError = {});

    // Currencies
    static std::string GetBackendCurrencyCode(ECurrencyType type);
    static std::optional<ECurrencyType> GetCurrencyType(const std::string& code);
    /// Pushes the wallet's pending changes and reads the balances back. It goes on when its runner is gone.
    engine::Routine UpdateCurrencies(Action onSuccess = {}, ErrorAction onError = {});
    /// Reads the balances; a full read then offers to complete interrupted grants.
    void RequestBackendInventory(bool onlyCurrencies, Action onSuccess = {}, ErrorAction onError = {});
    /// No read of the balances is outstanding.
    bool PendingRewardsVerified() const;

    // Purchases
    /// Consumes one use of a bought item and grants it. `itemGranted` runs when the grant has been shown, and also
    /// when it failed and was left for the recovery.
    static void ConsumeVirtualItem(const protocol::ItemInstance& item, Action itemGranted = {}, int cameraDepth = -1);
    static void ProcessPurchase(const CatalogItem& item, Action itemGranted = {}, int cameraDepth = -1);
    static progression::RewardsBundle RetrieveCurrencies(const protocol::CurrencyAmounts& currencies);
    void DisplayRewardRecoveryPopUp(ItemInstances items);
    engine::Routine RecoverAllRewards(ItemInstances items);

    // Gachas. With `addToPending` the request is recorded until its answer has been granted.
    static void OpenGacha(const std::string& ID, bool addToPending, std::function<void(bool opened)> onEnded = {});
    /// `studentsID` pairs with `context` by position and may be shorter; an empty id names no student.
    static void RequestCardGacha(std::vector<std::string> context, std::vector<std::string> studentsID,
                                 ResultAction<Bundles> OnCardsReceived, ErrorAction OnCardsFail, bool addToPending);
    /// Opens the reveal of card packs that have been granted.
    static void DisplayCardPacks(Bundles packs, std::vector<std::string> contexts, Action onClose);
    /// Takes the transition overlay away and tells that a card request has failed: its packs stay pending, and the
    /// next start recovers them. `onClose` runs when the notice is answered, whichever way.
    static void ReportDelayedCardPacks(const std::string& descriptionKey, Action onClose = {});

    // Catalogue. Pointers to items stay valid for the run.
    const std::vector<CatalogItem>& Catalog() const { return _catalog; }
    const CatalogItem* GetCatalogItem(const std::string& id) const;
    std::vector<const CatalogItem*> GetPurchasableItems() const;
    std::vector<const CatalogItem*> GetFeaturedItems() const;
    const CatalogItem* GetCurrentFeaturedItem() const;
    /// In whole currency units; -1 for an item that is not sold for real money.
    float GetIAPPrice(const std::string& id) const;
    static std::optional<std::string> GetCustomDataValue(const CatalogItem& item, const std::string& key);
    template <class T>
    static T GetCustomDataValueAs(const CatalogItem& item, const std::string& key, T defaultValue = {});
    /// The minimum date when the value is missing or is not "dd/MM/yyyy".
    static protocol::DateTime GetDateFromCustomData(const CatalogItem& item, const std::string& key);
    static bool HasTag(const CatalogItem& item, std::string_view tag);
    static bool IsIAP(const CatalogItem& item);
    static bool IsStarterPack(const CatalogItem& item) { return HasTag(item, "StarterPack"); }
    static bool IsSeasonPass(const CatalogItem& item) { return HasTag(item, "SeasonPass"); }
    static bool IsSubscription(const CatalogItem& item) { return HasTag(item, "Subscription"); }
    static bool isRegularStudentPack(const CatalogItem& item);
    static bool IsFeatured(const CatalogItem& item);
    static int CompareItemsByCurrencies(const CatalogItem& a, const CatalogItem& b);
    /// Never 0: equal positions give 1.
    static int CompareItemsBySortPosition(const CatalogItem& a, const CatalogItem& b);
    static int GetItemSortPosition(const CatalogItem& item);
    static void InitStarterPackInfo(const CatalogItem& item);

protected:
    void Start() override;

private:
    void Login();
    void OnLoggedIn(const protocol::LoginResult& login);
    void OnProfile(const protocol::PlayerProfileView& profile);
    void TakeRealtimeToken(const protocol::RealtimeToken& token);
    void RequestCatalog();
    void RequestTitleData();
    void FailLogin(const protocol::PlayFabError& error);
    void OnSavedGameLoaded();
    static void GrantPendingPurchase(const std::string& instanceId, Action itemGranted, int cameraDepth);
    void GetFacebookAccountInformation(const protocol::AccountInfo& account, Action OnDataUpdated, bool updateName);
    void UpdateLanguageForAccounts(const std::string& language, Action onSuccess, ErrorAction onError);

    bool _isInitialized = false;
    bool _hasLoginFailed = false;
    std::string _playerID;
    bool _isNewAccount = false;
    std::string _displayName;
    std::string _country;
    std::string _avatarURL;
    std::optional<protocol::DateTime> _realtimeTokenTime;
    std::vector<CatalogItem> _catalog;
    std::unique_ptr<CurrencySync> _currencySync;
};

template <class T>
T PlayFabManager::GetCustomDataValueAs(const CatalogItem& item, const std::string& key, T defaultValue) {
    const std::string text = GetCustomDataValue(item, key).value_or("");
    if constexpr (protocol::NamedEnum<T>) {
        if (const auto member = protocol::ParseEnum<T>(text)) return *member;
    }
    try {
        return text.empty() ? defaultValue : protocol::FromJsonText<T>(text);
    } catch (const protocol::JsonError&) {
        return defaultValue;
    }
}

}  // namespace player
