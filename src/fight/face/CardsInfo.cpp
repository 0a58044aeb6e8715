/*
 * Fills and shows the overlay that explains a card, and hides it again. Each real change of
 * visibility by HideCardInfo, and each call of ShowCardInfo, raises a game event.
 */
#include "fight/face/CardsInfo.h"

#include "fight/cards/CardData.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace fight {

void CardsInfo::ShowCardInfo(const player::CardState& card) {
    const CardData& data = card.CardData();
    const std::string key = (data.IsWildCard() ? "WildCard." : "FightMove.") + card.cardID;
    _name = QString::fromStdString(tools::Text(key));
    _description = QString::fromStdString(tools::DialogueManager::GetDialogueWithSpecialSymbols(
        key + ".FullDesc", card.EffectValue(), card.Cost(), card.Duration()));
    emit changed();
    // Shown first, since the look may make its face only then.
    SetActive(true);
    // The face is still null if the look has not made one; the texts then show without it.
    if (_face) _face->Setup(data, card);
    tools::CallEvent(tools::GameEvents::OnFight_ShowCardInfo, tools::GeneralEventParams().With("CardID", card.cardID));
}

void CardsInfo::HideCardInfo() {
    // Without this check, hiding twice would raise the hide event twice.
    if (!ActiveSelf()) return;
    SetActive(false);
    tools::CallEvent(tools::GameEvents::OnFight_HideCardInfo);
}

}  // namespace fight
