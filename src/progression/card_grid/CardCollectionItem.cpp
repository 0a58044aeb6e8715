/*
 * Draws one card of the grid for the student being edited and passes taps and holds to the
 * callbacks in its entry. Setup binds the item to an entry, and ResetCardUI redraws it from the
 * shared card state on each card update.
 */
#include "progression/card_grid/CardCollectionItem.h"

#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "progression/card_level_up/CardLevelUpModel.h"
#include "progression/rewards/RewardIDs.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace progression {

void CardCollectionItem::Setup(int placement, const std::vector<CardCollectionItemData>& allData) {
    _data = allData.at(placement);
    ResetCardUI();
    // Pooled items are set up again and again; without this, each Setup would add another
    // subscription. The event is static, so an update of any card redraws this item.
    fight::CompleteCardState::OnCardUpdate.Unsubscribe(this);
    fight::CompleteCardState::OnCardUpdate.Subscribe(this, &CardCollectionItem::ResetCardUI);

    // ResetCardUI has already copied the mark into _isNew, so it can now be cleared on the card
    // and saved.
    if (!_data.state->IsNew()) return;
    _data.state->SetIsNew(false);
    player::VZProfile::Instance()->PartialSave("_ownedCards");
}

void CardCollectionItem::ResetCardUI() {
    const fight::CompleteCardState& card = *_data.state;
    _cardUIPresenter->Setup(card.CardData(), card, {}, _data.student.get());
    _cardKey = QString::fromStdString(CardRewardID::Format(card.cardID, card.cardClass));
    _isNew = card.IsNew();
    _locked = _data.student->NaturalLevel() < _data.lvlToUnlock;
    // The colour is asked for by levels still missing: a student at natural level 3 and a card for
    // level 5 give 2.
    if (_locked) _unlockBeltColor = _data.student->GetBeltColorUI(_data.lvlToUnlock - _data.student->NaturalLevel());
    emit changed();
}

void CardCollectionItem::Tapped() {
    if (_locked) {
        tools::Toast(tools::Text("Message.CardLockedByDojo"));
    } else {
        _data.onSelect(*_data.state);
        // Writing through the property emits changed when the value differs, which a plain
        // assignment to _isNew would not.
        setProperty("isNew", false);
    }
}

// Unlike a tap, a hold also works on a locked card.
void CardCollectionItem::Hold() {
    _data.onHold(*_data.state);
}

void CardCollectionItem::GoToLevelUp() {
    CardLevelUpModel model;
    model.completeCardState = _data.state;
    model.student = _data.student;
    tools::OpenPopup(tools::SceneIdentifier::CardLevelUpInfo, std::move(model));
}

}  // namespace progression
