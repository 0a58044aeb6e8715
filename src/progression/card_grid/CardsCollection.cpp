/*
 * Fills the deck editor's grid for the selected student, with either the wild cards of the skill
 * tree or the owned moves of one colour. Changes of student, tab or colour store their choice and
 * then rebuild the entries through UpdateCards. InitializeCardCollection has to come before the
 * first student, because each entry takes a copy of the callbacks when it is built.
 */
#include "progression/card_grid/CardsCollection.h"

#include <algorithm>

#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "progression/deck/CardFit.h"

namespace progression {

void CardsCollection::InitializeCardCollection(CardAction onCardSelected, CardAction onCardHeld) {
    _onCardSelected = std::move(onCardSelected);
    _onCardHeld = std::move(onCardHeld);
    for (CollectionFilter* filter : _colorFilters)
        filter->Init([this](bool isOn, int index) { ToggleColorFilter(isOn, index); });
}

void CardsCollection::OnStaffSelected(std::shared_ptr<const player::StaffState> staff) {
    _selectedStaff = std::move(staff);
    UpdateCards();
}

void CardsCollection::ToggleWildCards(bool showWildCards) {
    // exchange stores the new tab and returns the old one, so choosing the tab already shown
    // neither signals nor rebuilds.
    if (std::exchange(_isWildCardFilter, showWildCards) == showWildCards) return;
    emit tabChanged();
    UpdateCards();
}

void CardsCollection::ToggleColorFilter(bool isOn, int filterIndex) {
    // A filter that goes off changes nothing; the colour follows the one that goes on.
    if (!isOn) return;
    // The index is used directly as the enum value, so the filters' indices must match the
    // CardClass numbers.
    _cardColorFilter = static_cast<fight::CardClass>(filterIndex);
    UpdateCards();
}

void CardsCollection::UpdateCards() {
    // Until a student is selected nothing is built, but the tab and colour are kept and apply when
    // OnStaffSelected arrives.
    if (_selectedStaff) _grid->SetupGridChunks(_isWildCardFilter ? WildCards() : MoveCards());
}

CardCollectionItemData CardsCollection::EntryFor(std::shared_ptr<fight::CompleteCardState> card,
                                                 int lvlToUnlock) const {
    return {std::move(card), _selectedStaff, lvlToUnlock, _onCardSelected, _onCardHeld};
}

std::vector<CardCollectionItemData> CardsCollection::WildCards() const {
    std::vector<CardCollectionItemData> entries;
    for (const player::StudentSkillData& skill : _selectedStaff->StaffData()->skillTree) {
        if (!skill.Card()) continue;
        auto card = player::VZProfile::FindOwnedCard(skill.sinergyCardID, fight::CardClass::wild);
        // A missing card gets a temporary state that belongs to its entry and not to the player's
        // collection; it is made anew on each rebuild.
        if (!card)
            card = std::make_shared<fight::CompleteCardState>(skill.sinergyCardID, fight::CardClass::wild, 0, 0, false);
        entries.push_back(EntryFor(card, skill.LvlToUnlock));
    }
    // Entries stay in skill tree order, unlike the sorted moves.
    return entries;
}

std::vector<CardCollectionItemData> CardsCollection::MoveCards() const {
    std::vector<CardCollectionItemData> entries;
    for (const auto& [cardID, classes] : player::VZProfile::OwnedCards()) {
        const auto card = classes.find(_cardColorFilter);
        // The end check must stay first, since the fit test dereferences the iterator. Owned ids
        // without card data are left out.
        if (card != classes.end() && fight::CardData::GetCardData(cardID) &&
            CardFitsStudent(*card->second, *_selectedStaff->StaffData())) {
            entries.push_back(EntryFor(card->second));
        }
    }
    // Cards of equal rank keep the order of the owned collection, so a rebuild does not shuffle
    // them.
    std::ranges::stable_sort(entries, &CardCollectionItemData::GoesBefore);
    return entries;
}

}  // namespace progression
