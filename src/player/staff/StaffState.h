#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "fight/cards/CardType.h"
#include "fight/match/EndScreenType.h"
#include "player/staff/StaffUpgradeData.h"
#include "player/state/CardState.h"
#include "player/state/DeckCardState.h"
#include "protocol/json/Json.h"
#include "protocol/time/DateTime.h"

namespace fight {
struct BeltColor;
}

namespace player {

struct FightStaffState;
struct StaffData;

struct MatchResult {
    std::string OpponentID;
    fight::EndScreenType Result = fight::EndScreenType::Winner;
};
BOOST_DESCRIBE_STRUCT(MatchResult, (), (OpponentID, Result))

/// What the player has made of one student, with the level rules.
/// Only IncrementXP and LevelUp save; after any other change the caller saves the profile's "_ownedStaff".
struct StaffState {
    static constexpr std::size_t c_maxMatchHistory = 3;
    static constexpr QColor OutOfActionColor{255, 0, 0};
    static constexpr QColor BusyColor{255, 0, 255};
    static constexpr QColor NormalColor{255, 255, 255};

    /// Raised when a student is obtained, levels up or gains a skin.
    static inline engine::Event<const StaffState&> OnStaffUpdate;

    std::vector<MatchResult> _lastMatches;
    std::string id;
    int level = 0;  ///< An index; players see NaturalLevel.
    int XP = 0;     ///< Cumulative: a level-up does not reset it.
    std::vector<int> _selectedWildCards;
    std::vector<std::string> ownedSkins;  ///< The empty id is the default skin.
    std::string selectedSkinID;
    bool hasNewSkin = false;  ///< Not saved.
    bool isBusy = false;
    bool isOutOfAction = false;
    protocol::DateTime outOfActionUntil;
    int gamesWon = 0;
    int gamesLost = 0;
    int gamesPlayed = 0;
    bool isNew = false;
    std::optional<std::vector<DeckCardState>> _staffDeck;
    fight::CardType lastIncreasedDamageBonifier = fight::CardType::Punch;

    StaffState() = default;
    /// A newly owned student. The level is clamped to the level table.
    StaffState(std::string staffID, int levelIndex, bool markAsNew);
    /// The other player's student, rebuilt from its summary.
    explicit StaffState(const FightStaffState& staff);

    /// Null when the catalogue lacks the student.
    const player::StaffData* StaffData() const;

    // Levels
    int NaturalLevel() const { return level + 1; }
    const StaffUpgradeData& CurrentUpgrade() const;
    std::optional<StaffUpgradeData> NextUpgrade() const;
    const SpecificStaffUpgradeData& SpecificCurrentUpgrade() const;
    /// Null at the last level.
    const SpecificStaffUpgradeData* SpecificNextUpgrade() const;
    /// Null at the first level.
    const SpecificStaffUpgradeData* SpecificPreviousUpgrade() const;
    bool IsInMaxLevel() const;
    bool CanUpgrade() const;
    void IncrementXP(int amount);
    /// Pays for the next level; false, with nothing changed, when it is not earned or cannot be paid.
    bool LevelUp();
    /// Levels cannot be lost or skipped: these two debug commands change nothing.
    bool LevelDown() { return false; }
    void CheatToMaxLevel() {}
    int GetDamageBonifier(fight::CardType type) const;
    /// The bonus that grew between two levels, with its move type.
    int GetLatestDamageBonifier(const SpecificStaffUpgradeData& current, const SpecificStaffUpgradeData* previous,
                                fight::CardType& type) const;
    /// `nextLevel` is 0 for the present belt and 1 for the next.
    const fight::BeltColor& GetBeltColor(int nextLevel = 0) const;
    QColor GetBeltColorUI(int nextLevel = 0) const;

    // Availability
    bool IsUnavailable() const { return isBusy || isOutOfAction; }
    QColor StateColor() const;
    /// Available students first, then resting ones, then busy ones.
    int CompareTo(const StaffState& other) const;

    // Deck
    /// The catalogue's initial deck until one is set.
    const std::vector<DeckCardState>& StaffDeck() const;
    void SetStaffDeck(std::vector<DeckCardState> deck) { _staffDeck = std::move(deck); }
    /// One entry per copy, at the player's level of each card, unshuffled.
    std::vector<CardState> StaffDeckForMatch() const;
    bool IsWildCardSelected(int index) const;
    /// Replaces the oldest choice and returns it; -1 when nothing changed.
    int SelectWildCard(int index);

    // History and looks
    const std::vector<MatchResult>& LastMatches() const { return _lastMatches; }
    void UpdateFightsPlayed(fight::EndScreenType result);
    void AddMatch(std::string opponentID, fight::EndScreenType result);
    void AddSkin(std::string skinID);

private:
    const player::StaffData& RequiredStaffData() const;
};
BOOST_DESCRIBE_STRUCT(StaffState, (),
                      (_lastMatches, id, level, XP, _selectedWildCards, ownedSkins, selectedSkinID, isBusy,
                       isOutOfAction, outOfActionUntil, gamesWon, gamesLost, gamesPlayed, isNew, _staffDeck,
                       lastIncreasedDamageBonifier))

}  // namespace player
