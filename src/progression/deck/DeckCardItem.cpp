/*
 * Turns one deck line into the texts, pictures and colour that a row shows. The handler calls
 * Setup again when the amount changes, so it goes through all the values and then signals once.
 */
#include "progression/deck/DeckCardItem.h"

#include "fight/cards/CardData.h"
#include "fight/cards/FightingUIFeedback.h"
#include "progression/rewards/RewardIDs.h"
#include "shell/config/GameConfig.h"
#include "tools/text/DialogueManager.h"

namespace progression {

void DeckCardItem::Setup(const player::DeckCardState& line) {
    _line = line;
    _cardKey = QString::fromStdString(CardRewardID::Format(line.cardID, line.cardClass));
    _cardName = QString::fromStdString(line.cardID);  // A card that has left the catalogue can still be taken out.
    // Without catalogue data the name stays the raw id, and icon, picture and colour stay as they
    // were: empty and grey on a new row.
    if (const fight::CardData* card = fight::CardData::GetCardData(line.cardID)) {
        const fight::FightingUIFeedback& colours = shell::GameConfig::FightingUiFeedback();
        _cardName =
            QString::fromStdString(tools::Text((card->IsWildCard() ? "WildCard." : "FightMove.") + line.cardID));
        _typeIcon = QString::fromStdString(card->TypeIconKey());
        _movePicture = QString::fromStdString(card->FightMoveKey());
        // A wild card is coloured by its effect, a move by the class of this line, so the same
        // move can have rows in different colours.
        _tone = card->IsWildCard() ? colours.GetEffectColor(card->cardEffect) : colours.GetClassColor(line.cardClass);
    }
    emit changed();
}

}  // namespace progression
