#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "building/catalogue/RoomType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "fight/cards/CardClass.h"
#include "player/backend/BackendTypes.h"
#include "player/save/SaveOwner.h"
#include "player/staff/StaffDojo.h"
#include "player/state/CardState.h"
#include "player/state/PublicProfileData.h"
#include "progression/rewards/RewardType.h"
#include "protocol/json/OrderedMap.h"
#include "protocol/time/DateTime.h"
#include "tools/services/Singleton.h"

namespace fight {
struct CardData;
struct CompleteCardState;
}  // namespace fight

namespace progression {
struct Reward;
}

namespace player {

struct BuildingSaveState;
struct RoomSaveState;
struct SkinData;
struct StaffData;
struct StaffState;

/// Copies of one card in one class, as granted or taken.
struct CardAmount {
    std::string cardID;
    fight::CardClass cardClass = fight::CardClass::class1;
    int amount = 0;
};

/// The player's progress: dojo, cards, students, cosmetics, rooms, calendars and statistics.
/// An operation saves what it changes unless it says otherwise. The bodies are split by these same subjects.
class VZProfile : public engine::Component, public tools::Singleton<VZProfile>, public SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardClasses = std::map<fight::CardClass, std::shared_ptr<fight::CompleteCardState>>;
    using CardCollection = protocol::OrderedMap<std::string, CardClasses>;
    using StaffCollection = protocol::OrderedMap<std::string, std::shared_ptr<StaffState>>;
    using RoomStates = protocol::OrderedMap<std::string, std::shared_ptr<RoomSaveState>>;
    using BuildingStates = protocol::OrderedMap<std::string, std::shared_ptr<BuildingSaveState>>;
    using IdList = std::vector<std::string>;

    static constexpr const char* c_StarsStat = "DailyRanking";
    static constexpr const char* c_deckSaveName = "_ownedCards";

    VZProfile();
    ~VZProfile() override;

    engine::Event<> OnAvatarChanged;
    engine::Event<> OnSeasonPassBought;
    bool isAfterSplashScreen = false;

    // Dojo and name filter
    StaffDojo CurrentDojo() const { return _currentDojo; }
    void SetCurrentDojo(StaffDojo dojo);
    std::string CurrentDojoSensei() const;
    static std::string GetDojoName(StaffDojo dojo);
    bool ShowBadWords() const { return _showBadWords; }
    void ToggleShowBadWords(bool toggle);

    // Cards. A move card is always held in its three classes at once; a wild card only in `wild`.
    static const CardCollection& OwnedCards();
    /// Null when the player does not own the card in that class.
    static std::shared_ptr<fight::CompleteCardState> FindOwnedCard(const std::string& id, fight::CardClass cardClass);
    void AddCardsToCollection(bool addToNew, const std::vector<CardAmount>& cards);
    void RemoveCardsFromCollection(const std::vector<CardAmount>& cards);
    /// Adds the wild cards that the student's skills unlock at exactly this level, unless already owned.
    void AddSkillCards(const StaffData& student, int naturalLevel, bool addToNew);
    int GetOwnedCardsAmount(const std::function<bool(const fight::CompleteCardState&)>& filter) const;
    /// For a card that is not owned: false, and a fresh entry that is not part of the collection.
    bool TryGetCardInDeck(const std::string& id, fight::CardClass cardClass,
                          std::shared_ptr<fight::CompleteCardState>& state) const;
    std::vector<const fight::CardData*> GetDeckByDojo(StaffDojo dojo) const;
    std::vector<const fight::CardData*> GetDeckCurrentDojo() const { return GetDeckByDojo(_currentDojo); }
    /// The student's deck, shuffled. With the flag, offline, the student need not be owned.
    std::vector<CardState> GetDeckForMatch(const std::string& studentID, bool useInitialDeckOnDefault = false) const;

    // Students
    static const StaffCollection& OwnedStaff();
    /// Null when the player does not own the student.
    static std::shared_ptr<StaffState> FindOwnedStaff(const std::string& staffID);
    static const std::map<std::string, IdList>& PendingStudentSkins();
    /// Obtains a student with its cards; copies of one already owned turn into experience.
    void UpdateStaffOwned(const std::string& staffID, int amount = 1, bool addToNew = true, bool addCardsToNew = true);
    /// A skin for a student who is not owned waits until the student is.
    void AddStaffSkin(const std::string& staffId, const std::string& skinID);
    void AddPendingStudentSkin(const std::string& studentID, const std::string& skinID);
    void RecoverPendingSkins(const std::string& studentID);
    bool IsStaffOwned(const std::string& staffID) const;
    IdList GetAllStaffOwned() const;
    int GetOwnedStaffAmount(const std::function<bool(const StaffState&)>& filter = {}) const;
    void SetStaffBusy(const std::string& staffId, bool toggle);
    bool IsStaffBusy(const std::string& staffId) const;
    /// Does nothing until the tutorial is over.
    void SetStaffOutOfAction(const std::string& staffId, bool toggle);
    bool IsStaffAssignable(const std::string& staffId) const;
    /// The natural level; 1 for a student who is not owned.
    int GetStaffLevel(const std::string& staffId) const;

    // Rooms, buildings and room skins. The loads give null for what was never saved.
    static const RoomStates& RoomsSaveState();
    static const BuildingStates& BuildingsSaveState();
    void SaveRoomState(std::shared_ptr<RoomSaveState> rss);
    std::shared_ptr<RoomSaveState> LoadRoomState(const std::string& buildingID, const std::string& roomID) const;
    void SaveBuilding(std::shared_ptr<BuildingSaveState> bss);
    std::shared_ptr<BuildingSaveState> LoadBuilding(const std::string& buildingID) const;
    void AddRoomSkin(const std::string& roomSkinID);
    void AddRoomSkin(building::RoomType roomType, const std::string& roomSkin);
    bool IsRoomSkinOwned(const std::string& roomSkin) const;
    bool IsRoomSkinOwned(building::RoomType roomType, const std::string& roomSkin) const;
    void UnlockRoomSkins(const SkinData& skin);
    bool IsRoomSkinUnlocked(const std::string& skinID) const;

    // The advertising room's period, which starts with its first advert
    protocol::DateTime TimeCooldownStarted() const { return _timeCooldownStarted; }
    protocol::DateTime TimeCooldownWillFinish() const;
    int RemainingRoomAds() const;
    bool CanWatchRoomAd() const;
    void IncreaseWatchRoomAdCounter();
    /// Looks at the period again; to be called whenever the game clock has jumped.
    void InitRoomAdTimer();

    // Cosmetics. These take bare ids; the owned lists and the marks hold them with their prefix.
    void AddBannerBackground(const std::string& id, bool addToNewItems = true);
    void AddCardBack(const std::string& id, bool addToNewItems = true);
    void AddBannerQuote(const std::string& id, bool addToNewItems = true);
    void AddTrophy(const std::string& id, bool addToNewItems = true);
    void AddFightRoom(const std::string& id, bool addToNewItems = true);
    void AddAvatarFrame(const std::string& id, bool addToNewItems = true);
    void AddAvatar(const std::string& id, bool addToNewItems = true);
    void AddToNewItems(progression::RewardType rewardType, const std::string& id);
    void RemoveFromNewItems(progression::RewardType rewardType, const std::string& id);
    bool IsNewItem(progression::RewardType rewardType, const std::string& id) const;
    const std::string& CurrentAvatar() const { return _currentAvatar; }
    void ChangeAvatar(const std::string& newAvatar);
    const std::string& FacebookAvatarURI() const { return _facebookAvatarURI; }
    void SetFacebookAvatarURI(std::string address);
    /// Avatars cannot be lost: this debug command changes nothing.
    void ClearAllAvatars() {}
    /// Whoever changes the selections saves "_publicProfile".
    PublicProfileData& PublicProfile();
    /// Does not save.
    void SetPublicProfile(const PublicProfileData& profile);

    // Daily calendar and season pass
    int CurrentDailyReward() const { return _currentDailyReward; }
    int CurrentDailyCycle() const { return _currentDailyCycle; }
    protocol::DateTime LastDailyReceived() const { return _lastDailyReceived; }
    protocol::DateTime LastSeasonPassReceived() const { return _lastSeasonPassReceived; }
    bool LastSeasonPassBought() const { return _lastSeasonPassBought; }
    void UpdateDailyCycle(int cycle);
    void OnReceiveDailyReward();
    bool HasPassedOneDaySinceLastReward(bool seasonPass = false) const;
    void EndDailyReward(bool seasonPass = false);
    void OnSeasonPassOpened();
    void OnReceiveSeasonPass(int index);
    bool SeasonPassReceived(int index) const { return _seasonPassReceived.contains(index); }
    void BuySeasonPass();
    /// The player holds the VIP subscription, and is not to be offered it again.
    bool IsVipMember() const { return _vipMember; }
    void BecomeVipMember();
    /// The season that the pass and the received days belong to; none in a game that has not seen one.
    const std::optional<std::string>& SeasonPassID() const { return _seasonPassID; }
    void SetSeasonPassID(std::string id);
    /// Calendars and claims cannot be turned back: these debug commands change nothing.
    void ResetDailyReward(bool /*seasonPass*/) {}
    void MoveLastDailyReceived(int /*days*/) {}
    void UnClaimEvent(const std::string& /*eventID*/) {}

    // Store records
    /// The reward that a rotating item gives now; asking moves the item on to its next one.
    std::optional<progression::Reward> GetRotativeRewardData(const std::string& itemID);
    void OnDailyStoreItemBought(const std::string& itemID);
    bool IsDailyStoreItemBlocked(const std::string& itemID) const;
    void AddFeaturedItemBought(const std::string& ID);
    bool IsFeaturedItemBought(const std::string& ID) const;
    void AddStudentPackBought(const std::string& ID);
    bool IsStudentPackBought(const std::string& ID) const;
    bool StarterPackStudentSelected() const { return _starterPackStudentSelected; }
    void SetStarterPackStudentSelected(bool selected);

    // Stamp card and fight events
    int FightsTowardsReward() const { return _fightsTowardsReward; }
    /// One stamp more than a full card starts a new card.
    void SetFightsTowardsReward(int stamps);
    bool HasThePlayerEarnedTheStampsCoupon() const;
    bool TheLastStampAnimationIsShown() const { return _theLastStampAnimationIsShown; }
    void SetTheLastStampAnimationIsShown(bool shown);
    void ClaimEvent(const std::string& eventID);
    bool IsEventClaimed(const std::string& eventName) const { return _claimedEvents.contains(eventName); }

    // The local copy of the backend's statistics, and the stars, which live only there
    int GetStat(const std::string& statID) const;
    int Medals() const { return GetStat("Medals"); }
    /// Adds to a statistic, which stops at 0.
    void UpdateStat(const std::string& statID, int amount);
    /// Replaces the local value with the backend's, when it has one.
    void RequestStat(const std::string& statID, Action onDone = {}, ErrorAction onError = {});
    void UpdateStats(Action onSuccess, ErrorAction onError);
    /// Runs neither action while the daily ranking is switched off.
    void UpdateStarsStatistic(int amount, Action onSuccess = {}, ErrorAction onError = {});
    void UploadStarsStatistic(const protocol::StatisticValue& current, int amount, Action onSuccess,
                              ErrorAction onError);

    // clang-format off
    std::map<progression::RewardType, IdList> newItems;    SAVED(newItems);
    IdList ownedBackgrounds;                               SAVED(ownedBackgrounds);
    IdList ownedCardBacks;                                 SAVED(ownedCardBacks);
    IdList ownedQuotes;                                    SAVED(ownedQuotes);
    protocol::OrderedMap<std::string, int> ownedTrophies;  SAVED(ownedTrophies);
    IdList ownedFightRooms;                                SAVED(ownedFightRooms);
    IdList ownedAvatarFrames;                              SAVED(ownedAvatarFrames);
    IdList AvatarsOwned = {"Facebook", "Default"};         SAVED(AvatarsOwned);
    // clang-format on

private:
    void AddCosmetic(IdList& owned, const char* fieldName, progression::RewardType kind, const std::string& storedID,
                     bool addToNewItems);
    std::string RoomSkinKey(building::RoomType roomType, const std::string& roomSkin) const;
    void ResetRoomAds();
    int& StatValue(const std::string& statID);

    // clang-format off
    StaffDojo _currentDojo = StaffDojo::VantorZel;                          SAVED(_currentDojo);
    bool _theLastStampAnimationIsShown = false;                             SAVED(_theLastStampAnimationIsShown);
    int _fightsTowardsReward = 0;                                           SAVED(_fightsTowardsReward);
    IdList _featuredItemsBought;                                            SAVED(_featuredItemsBought);
    bool _showBadWords = true;                                              SAVED(_showBadWords);
    IdList _studentPacksBought;                                             SAVED(_studentPacksBought);
    int _roomAdsWatched = 0;                                                SAVED(_roomAdsWatched);
    protocol::DateTime _timeCooldownStarted;                                SAVED(_timeCooldownStarted);
    std::vector<protocol::StatisticUpdate> _stats;                          SAVED(_stats, c_stats);
    CardCollection _ownedCards;                                             SAVED(_ownedCards);
    StaffCollection _ownedStaff;                                            SAVED(_ownedStaff);
    std::map<std::string, IdList> _pendingStudentSkins;                     SAVED(_pendingStudentSkins);
    bool _starterPackStudentSelected = false;                               SAVED(_starterPackStudentSelected);
    std::optional<PublicProfileData> _publicProfile;                        SAVED(_publicProfile, c_publicProfile);
    std::string _currentAvatar = "Default";                                 SAVED(_currentAvatar);
    std::string _facebookAvatarURI;                                         SAVED(_facebookAvatarURI);
    RoomStates _roomsSaveState;                                             SAVED(_roomsSaveState);
    BuildingStates _buildingsSaveState;                                     SAVED(_buildingsSaveState);
    std::set<std::string> _ownedSkins;                                      SAVED(_ownedSkins);
    std::set<std::string> _unlockedSkins;                                   SAVED(_unlockedSkins);
    int _currentDailyReward = 0;                                            SAVED(_currentDailyReward);
    int _currentDailyCycle = 0;                                             SAVED(_currentDailyCycle);
    std::set<int> _seasonPassReceived;                                      SAVED(_seasonPassReceived);
    protocol::DateTime _lastDailyReceived;                                  SAVED(_lastDailyReceived);
    protocol::DateTime _lastSeasonPassReceived;                             SAVED(_lastSeasonPassReceived);
    bool _lastSeasonPassBought = false;                                     SAVED(_lastSeasonPassBought);
    std::optional<std::string> _seasonPassID;                               SAVED(_seasonPassID);
    bool _vipMember = false;                                                SAVED(_vipMember);
    std::map<std::string, int> _rotativeRewardPos;                          SAVED(_rotativeRewardPos);
    std::map<std::string, protocol::DateTime> _dailyStoreItemLastReceived;  SAVED(_dailyStoreItemLastReceived);
    std::set<std::string> _claimedEvents;                                   SAVED(_claimedEvents);
    // clang-format on

    engine::RoutineHandle _ongoingTask;
};

}  // namespace player
