/*
 * Grants, raises and prints the staff and cards that the player owns. The commands turn the text
 * field into a list of owned entries or a target level and hand it to the helpers. Raising a level
 * takes the same steps for both kinds: fill up what the next level demands, grant its price in
 * coins, then call LevelUp. The lists hold bare pointers to objects that VZProfile owns, so use
 * them at once and do not store them.
 */
#include "devtools/screen/DebugScreenController.h"
#include "fight/cards/CardConfig.h"
#include "fight/cards/CompleteCardState.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffConfiguration.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"

namespace devtools {
namespace {

using fight::CompleteCardState;
using player::StaffState;
using player::VZProfile;

constexpr int kHighestStudentLevel = 9;
constexpr int kHighestCardLevel = 3;
// The class number typed after a card id is checked against this, so wild has to stay the
// enumerator with the highest value.
constexpr int kLastCardClass = static_cast<int>(fight::CardClass::wild);

void GrantCoins(int amount) {
    player::PlayerProfile::Instance()->ModifySoftCurrency(amount, true, store::ESoftSources::eDebug);
}

// Adds only the XP that is missing and never takes any away: with 320 XP and a next level at 500
// it adds 180.
void EarnNextLevel(StaffState& student) {
    const auto next = student.NextUpgrade();
    if (next && next->xp > student.XP) student.IncrementXP(next->xp - student.XP);
}

void EarnNextLevel(CompleteCardState& card) {
    const auto* next = card.NextUpgrade();
    if (next && !card.CanUpgrade()) card.IncrementDuplicates(next->duplicatesToReachThisLevel - card.cardDuplicates);
}

bool RaiseLevel(StaffState& student) {
    if (student.IsInMaxLevel()) return false;
    EarnNextLevel(student);
    // The price is granted before LevelUp, so that the balance can cover it.
    GrantCoins(student.NextUpgrade()->cost);
    return student.LevelUp();
}

bool RaiseLevel(CompleteCardState& card) {
    if (card.IsInMaxLevel()) return false;
    EarnNextLevel(card);
    GrantCoins(card.NextUpgrade()->SCtoReachThisLevel);
    return card.LevelUp();
}

// An empty level means that the typed text was refused, and nothing is changed. The loop only
// raises, so an entry above the target keeps its level. A false from RaiseLevel ends the loop for
// that entry; without this, one that cannot rise further would spin forever.
template <class Owned>
void RaiseAllTo(const std::vector<Owned*>& all, std::optional<int> naturalLevel) {
    if (!naturalLevel) return;
    for (Owned* owned : all) {
        while (owned->NaturalLevel() < *naturalLevel && RaiseLevel(*owned)) continue;
    }
}

std::vector<StaffState*> AllStudents() {
    std::vector<StaffState*> students;
    for (const auto& [id, student] : VZProfile::OwnedStaff()) students.push_back(student.get());
    return students;
}

std::vector<CompleteCardState*> AllCards() {
    std::vector<CompleteCardState*> cards;
    for (const auto& [id, classes] : VZProfile::OwnedCards()) {
        for (const auto& [cardClass, card] : classes) cards.push_back(card.get());
    }
    return cards;
}

void PrintCard(const std::string& id) {
    if (!VZProfile::OwnedCards().contains(id)) return spdlog::error("The card {} is not in your deck.", id);
    spdlog::error("ID: {}", id);
    for (const auto& [cardClass, card] : VZProfile::OwnedCards().at(id)) {
        spdlog::error("Class: {}\nLevel: {}\nDuplicates: {}\nCost: {}\nEffectValue: {}", cardClass, card->level,
                      card->cardDuplicates, card->CurrentUpgrade().cost, card->CurrentUpgrade().effectValue);
    }
}

}  // namespace

std::vector<StaffState*> DebugScreenController::ChosenStudents() const {
    if (Input().empty()) return AllStudents();
    const auto student = VZProfile::FindOwnedStaff(Input());
    return student ? std::vector{student.get()} : std::vector<StaffState*>();
}

std::vector<CompleteCardState*> DebugScreenController::ChosenCards(bool reportMissing) const {
    const std::string input = Input();
    if (input.empty()) return AllCards();
    // For "Jab.0" the id is "Jab" and the number text is "0". A bare "Jab" has no dot, so id
    // equals the input and the empty number text is refused with a warning.
    const std::string id = input.substr(0, input.find('.'));
    const auto number = ParseNumber(id == input ? "" : input.substr(id.size() + 1), 0, kLastCardClass);
    if (!number) return {};

    const auto cardClass = static_cast<fight::CardClass>(*number);
    if (const auto card = VZProfile::FindOwnedCard(id, cardClass)) return {card.get()};
    if (reportMissing && VZProfile::OwnedCards().contains(id)) {
        spdlog::error("The class {}for the card {}is not in your deck", cardClass, id);
    } else if (reportMissing) {
        spdlog::error("The card {} is not in your deck", id);
    }
    return {};
}

void DebugScreenController::GiveStaff() {
    for (const auto& student : shell::GameConfig::StaffConfig().StaffList) {
        if (Input().empty() || Input() == student.id) VZProfile::Instance()->UpdateStaffOwned(student.id);
    }
}

void DebugScreenController::GiveAllStaffSkins() {
    for (const StaffState* student : AllStudents()) {
        if (!student->StaffData()) continue;
        for (const std::string& skin : student->StaffData()->skins)
            VZProfile::Instance()->AddStaffSkin(student->id, skin);
    }
}

void DebugScreenController::GetXPForStaff() {
    for (StaffState* student : ChosenStudents()) EarnNextLevel(*student);
}

void DebugScreenController::LevelUpStaff() {
    for (StaffState* student : ChosenStudents()) RaiseLevel(*student);
}

// The text is the level here, not a name, so an empty field is refused instead of standing for a
// default.
void DebugScreenController::SetLevelAllStaff() {
    RaiseAllTo(AllStudents(), ParseNumber(Input(), 1, kHighestStudentLevel));
}

void DebugScreenController::PrintCardInfo() {
    if (!Input().empty()) return PrintCard(Input());
    // Walks the configured cards, not the owned ones, so cards absent from the deck are reported
    // as well.
    for (const auto& [id, card] : shell::GameConfig::CardsConfig().Cards) PrintCard(id);
}

void DebugScreenController::GiveCardDuplicates() {
    for (CompleteCardState* card : ChosenCards(false)) EarnNextLevel(*card);
}

void DebugScreenController::LevelUpCard() {
    for (CompleteCardState* card : ChosenCards(true)) RaiseLevel(*card);
}

void DebugScreenController::SetLevelAllCards() {
    RaiseAllTo(AllCards(), ParseNumber(Input(), 1, kHighestCardLevel));
}

}  // namespace devtools
