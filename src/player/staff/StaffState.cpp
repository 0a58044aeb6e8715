/*
 * Holds the parts of a student's state that don't concern levelling: creation, availability, deck,
 * wild card choices and match history. The deck and the catalogue record are looked up through the
 * student's id, so RequiredStaffData throws for an id that the catalogue lacks. The methods here
 * change memory only, and AddSkin alone raises an event.
 */
#include "player/staff/StaffState.h"

#include <algorithm>
#include <stdexcept>

#include "fight/cards/CompleteCardState.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/state/FightStaffState.h"
#include "shell/config/GameConfig.h"

namespace player {
namespace {

int AvailabilityRank(const StaffState& staff) {
    // Busy outranks resting, so a student with both flags sorts among the busy ones.
    return staff.isBusy ? 2 : staff.isOutOfAction ? 1 : 0;
}

}  // namespace

StaffState::StaffState(std::string staffID, int levelIndex, bool markAsNew)
    : id(std::move(staffID)), ownedSkins{""}, isNew(markAsNew), lastIncreasedDamageBonifier(fight::CardType::Wild) {
    const StaffConfiguration& config = shell::GameConfig::StaffConfig();
    // The outer max matters for an empty table: the upper bound is then -1 and is lifted to 0.
    // With 10 levels, index 12 becomes 9.
    level = std::max(0, std::min(levelIndex, config.StaffMaxLevel() - 1));
    // Preselects the first slots, such as 0, 1, 2 for a maximum of 3. SelectWildCard swaps entries
    // and keeps this length.
    for (int slot = 0; slot < config.MaxWildCardsSelectable; ++slot) _selectedWildCards.push_back(slot);
}

// The remaining members keep their defaults, so StaffDeck gives the catalogue's deck and
// SelectWildCard has no choice to replace.
StaffState::StaffState(const FightStaffState& staff)
    : id(staff.id), level(staff.level), selectedSkinID(staff.selectedSkinID) {}

const StaffData* StaffState::StaffData() const {
    return shell::GameConfig::StaffConfig().Staff(id);
}

const StaffData& StaffState::RequiredStaffData() const {
    const auto* data = StaffData();
    if (!data) throw std::out_of_range("The student catalogue has no student \"" + id + "\"");
    return *data;
}

QColor StaffState::StateColor() const {
    return isOutOfAction ? OutOfActionColor : isBusy ? BusyColor : NormalColor;
}

int StaffState::CompareTo(const StaffState& other) const {
    return std::clamp(AvailabilityRank(*this) - AvailabilityRank(other), -1, 1);
}

const std::vector<DeckCardState>& StaffState::StaffDeck() const {
    // A deck that was set but is empty also falls back to the catalogue.
    return _staffDeck && !_staffDeck->empty() ? *_staffDeck : RequiredStaffData().initialDeck;
}

std::vector<CardState> StaffState::StaffDeckForMatch() const {
    std::vector<CardState> cards;
    for (const DeckCardState& line : StaffDeck()) {
        const auto owned = VZProfile::FindOwnedCard(line.cardID, line.cardClass);
        // A negative amount would turn into a huge unsigned count, hence the max with 0. An
        // unowned card is played at level index 0.
        cards.insert(cards.end(), std::max(line.amount, 0), {line.cardID, line.cardClass, owned ? owned->level : 0});
    }
    return cards;
}

bool StaffState::IsWildCardSelected(int index) const {
    return std::ranges::count(_selectedWildCards, index) > 0;
}

int StaffState::SelectWildCard(int index) {
    // Choosing a selected card again doesn't renew its age. From 0, 1, 2, choosing 4 returns 0 and
    // leaves 1, 2, 4.
    if (_selectedWildCards.empty() || IsWildCardSelected(index)) return -1;
    const int oldest = _selectedWildCards.front();
    _selectedWildCards.erase(_selectedWildCards.begin());
    _selectedWildCards.push_back(index);
    return oldest;
}

void StaffState::UpdateFightsPlayed(fight::EndScreenType result) {
    if (result == fight::EndScreenType::Winner) ++gamesWon;
    if (result == fight::EndScreenType::Loser) ++gamesLost;
    // Counts every result, so it can exceed wins plus losses when a fight ends in neither.
    ++gamesPlayed;
}

void StaffState::AddMatch(std::string opponentID, fight::EndScreenType result) {
    _lastMatches.push_back({std::move(opponentID), result});
    // Oldest first: with a limit of 3, the fourth match pushes out the first.
    if (_lastMatches.size() > c_maxMatchHistory) _lastMatches.erase(_lastMatches.begin());
}

void StaffState::AddSkin(std::string skinID) {
    ownedSkins.push_back(std::move(skinID));
    hasNewSkin = true;
    OnStaffUpdate.Raise(*this);
}

}  // namespace player
