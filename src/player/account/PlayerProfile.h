#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "player/backend/BackendTypes.h"
#include "player/save/SaveOwner.h"
#include "player/wallet/ECurrencyType.h"
#include "player/wallet/PlayerInventory.h"
#include "player/wallet/PlayerWallet.h"
#include "protocol/json/OrderedMap.h"
#include "protocol/time/DateTime.h"
#include "store/analytics/CurrencySources.h"
#include "tools/services/Singleton.h"

namespace progression {
class StatisticManager;
}

namespace player {

struct UserAvatar {
    bool IsFBAvatar = false;
    std::string AvatarID;
};
BOOST_DESCRIBE_STRUCT(UserAvatar, (), (IsFBAvatar, AvatarID))

/// A card pack that was asked for and not yet granted.
struct PendingCardGacha {
    std::string Item1;                 ///< The pack's context.
    std::optional<std::string> Item2;  ///< The student it is for.

    bool operator==(const PendingCardGacha&) const = default;
};
BOOST_DESCRIBE_STRUCT(PendingCardGacha, (), (Item1, Item2))

/// What belongs to the account rather than to progress in the game: wallet, energy, grants in flight, offers,
/// the rating prompt, statistics and trigger counts. An operation saves what it changes unless it says otherwise.
class PlayerProfile : public engine::Component, public tools::Singleton<PlayerProfile>, public SaveOwner {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountProfile)  // The profile screen has the plain name.

public:
    PlayerProfile();
    ~PlayerProfile() override;

    engine::Event<> OnPlayerAvatarChange;
    engine::Event<ECurrencyType, int, int> OnCurrencyModified;  ///< Type, old balance, new balance.
    engine::Event<ItemType, int, int> OnInventoryItemModified;
    engine::Event<> OnStarterPackBought;
    engine::Event<> OnClearStoreNotifications;

    // Identity and settings. The three text setters and SetPlayedFtueScenes do not save.
    std::string PlayerName() const { return _playerName.value_or(""); }
    void SetPlayerName(std::string name) { _playerName = std::move(name); }
    std::string SelectedLanguage() const { return _selectedLanguage.value_or(""); }
    void SetSelectedLanguage(std::string language) { _selectedLanguage = std::move(language); }
    /// The version the save was last migrated to; the running version when it holds none.
    const std::string& LatestGameVersion();
    void SetLatestGameVersion(std::string version) { _latestGameVersion = std::move(version); }
    bool FirstTime() const { return _firstTime; }
    const std::optional<UserAvatar>& PlayerAvatar() const { return _playerAvatar; }
    void SetPlayerAvatar(UserAvatar avatar);
    void NotifyAvatarChange();
    bool ColorBlindEnabled() const { return _colorBlindEnabled; }
    void ToggleColorBlind(bool toggle);
    int CurrentPlayerHighestScore() const { return _currentPlayerHighestScore; }
    int PlayedFtueScenes() const { return _playedFtueScenes; }
    void SetPlayedFtueScenes(int count) { _playedFtueScenes = count; }
    bool HasPlayedFtueScenes() const;

    // Wallet. A spend beyond the balance offers a way to get more, changes nothing and returns false.
    // Every change reaches the backend with the next upload, whatever `backend` says.
    int SoftCurrency() const { return _playerWallet.SoftCurrency(); }
    int HardCurrency() const { return _playerWallet.HardCurrency(); }
    int Energy() const { return _playerWallet.Energy(); }
    int GetCurrencyByType(ECurrencyType type) const { return _playerWallet.GetCurrencyByType(type); }
    bool ModifySoftCurrency(int amount, bool backend = true, store::ESoftSources source = store::ESoftSources::eNone,
                            store::ESoftProductPurchasable spend = store::ESoftProductPurchasable::eNone);
    bool ModifyHardCurrency(int amount, bool backend = true, store::EHardSources source = store::EHardSources::eNone,
                            store::EHardProductPurchasable spend = store::EHardProductPurchasable::eNone);
    bool ModifyEnergy(int amount, bool backend = true, bool canExceedFlexibleLimit = false);
    /// Credits the time away, then regenerates for as long as the screen that runs it is open.
    engine::Routine InitEnergy();
    void DisplayNeedCurrencyPopup(ECurrencyType currencyType, Action OnDisplayClosed = {});
    void DisplayWarningPopupOnPurchaseEnergy(Action OnAccept);
    bool IsExceedingTheSystemEnergyLimit(const std::string& itemId) const;

    // The wallet's side of the synchronisation with the backend.
    int GetCurrencyUpdateByType(ECurrencyType type) const { return _playerWallet.GetCurrencyUpdateByType(type); }
    const std::optional<CurrencyPush>& CurrencyPushInFlight() const { return _currencyPush; }
    void BeginCurrencyPush(CurrencyPush push);
    /// The backend has answered the push in flight: its amount is no longer pending.
    void SettleCurrencyPush();
    void SetCurrencyFromBackend(ECurrencyType type, int amount);
    /// For when the backend is given the whole balances instead.
    void DropPendingCurrencyChanges();

    // Inventory
    int GetInventoryItemAmount() const { return _playerInventory.Count(); }
    int GetInventoryItemAmount(ItemType type) const;
    int GetInventoryCount() const { return _playerInventory.Count(); }
    void ModifyInventory(ItemType type, int amount);

    // Starter pack
    bool StarterBought() const { return _starterBought; }
    protocol::DateTime StarterPackLimitDate() const { return _starterLimitDate; }
    protocol::DateTime LastStarterPackShown() const { return _lastStarterPackShown; }
    bool StarterExpired() const;
    bool IsStarterPackAvailable() const;
    bool HasPassedOneDaySinceLastStarterPackShown() const;
    bool DisplayStarterPackAtLaunch() const;
    void OnStarterPackOpened();
    /// Starts the offer's countdown, once, and not before the first chapter is complete.
    void SetStarterPackLimit(protocol::TimeSpan duration);
    void OptOutStarterPack();
    void StarterPackBought();

    // Rating prompt
    bool HasRated() const { return _hasRated; }
    bool HasPassedOneDaySinceLastRatedPopUpSeen() const;
    bool CanRate() const;
    /// Does not save.
    void ForceAtLeastOneFightForRatingCounter();
    void EnableRateUs();
    void SetRated(bool hasRated);
    void DecrementFightsForRating();

    // Store news
    int LatestStoreNotificationCounterRegistered() const { return _latestStoreNotificationCounterRegistered; }
    void SetLatestStoreNotificationCounterRegistered(int counter);
    bool AreThereNewNotificationsForTheStore() const;
    void ClearRegisteredStoreNotifications();

    // Triggers and statistics
    std::map<std::string, int>& TriggersCounter() { return _triggersCounter; }
    /// Returns the new count; saves only with `flush`.
    int IncrementTriggerTimesSeen(const std::string& TriggerID, bool flush = true);
    progression::StatisticManager& StatisticsManager() { return *_statisticsManager; }

    // clang-format off
    // Grants in flight, kept by the backend client and completed after the next load.
    std::vector<std::string> PendingGachas;                           SAVED(PendingGachas);
    std::vector<PendingCardGacha> PendingCardGachas;                  SAVED(PendingCardGachas);
    protocol::OrderedMap<std::string, std::string> PendingPurchases;  SAVED(PendingPurchases);

    protocol::DateTime LastEnergyUpdateByTime;                        SAVED(LastEnergyUpdateByTime);

    /// The request id of each gift that was asked for without an answer. Like the wallet, it stays on this device.
    std::map<std::string, std::string> UnansweredClaims; SAVED(UnansweredClaims, c_currencies);
    // clang-format on

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnDataLoaded();
    void GrantFirstRunContent();
    void StatisticsSetup();
    bool CanAfford(ECurrencyType type, int amount);
    void ApplyCurrencyChange(ECurrencyType type, int amount);
    void CreditEnergySince(protocol::DateTime since);

    // clang-format off
    std::optional<std::string> _latestGameVersion;                      SAVED(_latestGameVersion);
    std::optional<UserAvatar> _playerAvatar;                            SAVED(_playerAvatar);
    std::optional<std::string> _playerName;                             SAVED(_playerName);
    bool _firstTime = true;                                             SAVED(_firstTime);
    std::optional<std::string> _selectedLanguage;                       SAVED(_selectedLanguage);
    bool _starterBought = false;                                        SAVED(_starterBought);
    bool _starterOptedOut = false;                                      SAVED(_starterOptedOut);
    protocol::DateTime _starterLimitDate = protocol::DateTime::MaxValue(); SAVED(_starterLimitDate);
    protocol::DateTime _lastStarterPackShown;                           SAVED(_lastStarterPackShown);
    int _currentPlayerHighestScore = 0;                                 SAVED(_currentPlayerHighestScore);
    int _playedFtueScenes = 0;                                          SAVED(_playedFtueScenes);
    PlayerWallet _playerWallet;                                         SAVED(_playerWallet, c_currencies);
    std::optional<CurrencyPush> _currencyPush;                          SAVED(_currencyPush, c_currencies);
    PlayerInventory _playerInventory;                                   SAVED(_playerInventory);
    bool _colorBlindEnabled = false;                                    SAVED(_colorBlindEnabled);
    int _latestStoreNotificationCounterRegistered = 0;                  SAVED(_latestStoreNotificationCounterRegistered);
    std::map<std::string, int> _triggersCounter;                        SAVED(_triggersCounter);
    bool _hasRated = false;                                             SAVED(_hasRated);
    bool _canRate = false;                                              SAVED(_canRate);
    int _fightsForRatingCounter = 0;                                    SAVED(_fightsForRatingCounter);
    protocol::DateTime _lastRatedPopUpSeen;                             SAVED(_lastRatedPopUpSeen);
    // clang-format on

    std::unique_ptr<progression::StatisticManager> _statisticsManager;  // Marked as saved in the constructor.
    std::optional<protocol::DateTime> _lastApplicationPause;
};

}  // namespace player
