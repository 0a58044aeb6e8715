/*
 * Joins one side's Fighter, which keeps the rules, to its card views, its part of the HUD and,
 * online, the FightLink. Setup must come first, since it makes the fighter that the other methods
 * use. Touches on a view go to the fighter as requests, and the listener methods at the end bring
 * the fighter's changes back to the views. The views are found by the address of their card, made
 * on first need by ViewOf, and returned to the pool when the card leaves or this controller ends.
 * A null link means an offline fight with a local deck.
 */
#include "fight/fighters/PlayerController.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Picture.h"
#include "fight/fighters/CardController.h"
#include "fight/fighters/FightLink.h"
#include "fight/hud/PlayerBuffIndicatorsHandler.h"
#include "fight/hud/PlayerUIController.h"
#include "matchmaking/match/MatchmakingManager.h"
#include "player/account/PlayerProfile.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffData.h"
#include "player/staff/StaffState.h"
#include "progression/tutorial/GodBoxElement.h"
#include "progression/tutorial/GodBoxElementsManager.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/pools/PoolController.h"

namespace fight {
namespace {

using matchmaking::MatchmakingManager;

constexpr auto c_cardView = "CardControllerView";
/// Both hands, both selections and the cards still fading out, so that no view is made while a fight is played.
constexpr int c_cardViewsKept = 16;

/// Takes a hidden view from the pool, or makes one when there is none to take.
CardController* TakeCardView() {
    QQuickItem* copy = nullptr;
    if (auto* pools = tools::PoolController::Instance()) {
        pools->GetObjectFromPool(c_cardView, false, c_cardViewsKept, [&copy](QQuickItem* taken) { copy = taken; });
    }
    // A cast of null gives null, so a missing pool and a pool that gave nothing both lead to a new
    // view.
    if (auto* view = qobject_cast<CardController*>(copy)) return view;
    return engine::Instantiate<CardController>(c_cardView, nullptr, {{"visible", false}});
}

}  // namespace

PlayerController::PlayerController(QObject* parent, PlayerUIController& playerUI, FightLink* link)
    : QObject(parent), _playerUI(playerUI), _link(link) {}

PlayerController::~PlayerController() {
    for (const auto& [card, view] : _views) {
        // The QPointer is null when the view was destroyed before this controller, as may happen
        // when the scene goes first.
        if (view) view->PutAway();
    }
}

void PlayerController::KeepCardViewsReady() {
    // Taking them all makes the pool grow to hold them; a fight that ended before its cards went home has lost some.
    std::vector<CardController*> taken;
    for (int view = 0; view < c_cardViewsKept; ++view) taken.push_back(TakeCardView());
    // A second loop, because a view returned at once could be handed out again by the next take,
    // and the pool would not grow. The views have no card yet, which PutAway allows.
    for (CardController* view : taken) view->PutAway();
}

void PlayerController::Setup(bool isRemote, std::shared_ptr<player::StaffState> student) {
    _isRemote = isRemote;
    // Set before the fighter is made, because both the bonuses and Staff() are read from it.
    _student = std::move(student);
    const auto& bonus = _student->SpecificCurrentUpgrade();
    // Only an online opponent is mirrored. An offline opponent is played in full on this device,
    // with its own hand and deck.
    _fighter.emplace(shell::GameConfig::FightingConfig(), shell::GameConfig::CardsConfig(),
                     FighterProfile{.fighterExtraHealth = bonus.fighterExtraHealth,
                                    .PunchDamageBonifier = bonus.punchExtraDamage,
                                    .KickDamageBonifier = bonus.kickExtraDamage,
                                    .GrappleDamageBonifier = bonus.grappleExtraDamage,
                                    .specialtyCombo = Staff().specialtyCombo,
                                    .mirrored = isRemote && _link},
                     static_cast<FighterListener&>(*this));
    // The deck goes into the fighter just made, and before RemainingDeck counts it for the total.
    if (!_link) SetOfflineDeck();
    _totalDeck = RemainingDeck();
    KeepCardViewsReady();
    _playerUI.Setup(*_student, !isRemote);
    UpdateDeckCounter();
}

void PlayerController::SetOfflineDeck() {
    _fighter->Deck = player::VZProfile::Instance()->GetDeckForMatch(_student->id);
}

const player::StaffData& PlayerController::Staff() const {
    return *_student->StaffData();
}

CardController& PlayerController::ViewOf(FightCard& card) {
    // The lookup adds an empty entry for a new card. An entry whose view has been destroyed is
    // null as well, so both cases go on to take a view.
    QPointer<CardController>& view = _views[&card];
    if (view) return *view;

    const auto* match = MatchmakingManager::Instance();
    // It is shown only once it is in the hidden holder, so that its face is not shown and hidden again on the way,
    // which would make each of its pictures look itself up anew. They are decoded meanwhile, for a view that is only
    // shown later, as the opponent's are.
    view = TakeCardView();
    engine::SetParent(view, _playerUI.CardHolder(), false);
    view->setVisible(true);
    // The view needs its card before the name and the listeners below, and before it can answer a
    // touch.
    view->Setup(card, _isRemote ? match->s_OpponentCardBack : match->s_LocalCardBack);
    engine::Picture::DecodeAhead(view);
    view->setObjectName(QString::fromStdString((_isRemote ? "opponentCard." : "card.") + card.State().cardID));
    view->OnToggleSelect.Subscribe(this, &PlayerController::ToggleCard);
    view->OnSwipeCard.Subscribe(this, &PlayerController::SwipeCard);
    view->OnHeld.Subscribe(this, [this](CardController& held) { OnCardHeld(held); });
    // Tutorial marks go on the local player's cards, and only until the profile reports those
    // scenes as played.
    if (!_isRemote && !player::PlayerProfile::Instance()->HasPlayedFtueScenes()) {
        progression::GodBoxElementsManager::AddGodBoxElement(
            card.State().cardID, engine::FindInChildren<progression::GodBoxElement>(view), false);
    }
    return *view;
}

// Looks with find, since ViewOf would make the view that is being asked about.
bool PlayerController::HasView(const FightCard& card) const {
    const auto view = _views.find(&card);
    return view != _views.end() && view->second;
}

int PlayerController::HandSize() const {
    // The match manager keeps the size of a mirrored hand; for other fighters the drawn cards are
    // counted.
    return _fighter->Profile().mirrored ? MatchmakingManager::Instance()->OpponentHandSize()
                                        : static_cast<int>(_fighter->DrawnCards().size());
}

int PlayerController::RemainingDeck() const {
    // Offline the fighter's own deck is the count, for either side.
    if (!_link) return static_cast<int>(_fighter->Deck.size());
    return _isRemote ? MatchmakingManager::Instance()->OpponentDeckLeft() : MatchmakingManager::Instance()->DeckLeft();
}

void PlayerController::StartHand() {
    _fighter->StartSelection();
    const int missing = _fighter->CardsMissingFromHand();
    // Set before the request: if the cards came within that very call, ReceiveCards would clear
    // the flag, and setting it afterwards would leave it waiting for good.
    _awaitingCards = missing > 0;
    if (_awaitingCards) MatchmakingManager::Instance()->RequestCards(missing);
    if (_link && RemainingCards() == 0) _link->SendNoCardsRemaining();
}

void PlayerController::DrawCardsLocally(int amount) {
    // Goes through ReceiveCards, so cards from the local deck clear the waiting flag and update
    // the counter as delivered ones do.
    ReceiveCards(_fighter->TakeFromDeck(amount));
}

void PlayerController::ReceiveCards(const Cards& cards) {
    for (const auto& card : cards) _fighter->ReceiveCard(card);
    _awaitingCards = false;
    UpdateDeckCounter();
}

void PlayerController::RemoveCardFromHand(FightCard& card) {
    _playerUI.DecreaseCounter(card.Type());
    _fighter->RemoveCardFromHand(card);
    // RemoveView uses the card's address as a key and reads nothing from the card, so it can come
    // after the fighter has let go of it.
    RemoveView(card);
}

void PlayerController::RemoveView(const FightCard& card) {
    // The entry leaves the map before the fade starts. The view is soon free for another card, and
    // must not be found under this one any more. A card without an entry is passed over.
    if (const auto entry = _views.extract(&card)) entry.mapped()->Vanish();
}

void PlayerController::UpdateDeckCounter() const {
    _playerUI.UpdateDeckCounter(RemainingDeck());
}

void PlayerController::AcceptSelection() {
    HighlightSpecialityCombo(false);
    // The fighter accepts first, because the link then sends the selection, energy and discards
    // that it holds afterwards.
    _fighter->AcceptSelection();
    _playerUI.ToggleHighlight(false);
    if (_link) {
        _link->AcceptSelection(StatesOf(_fighter->CardsSelected()), _fighter->EnergyRemaining(),
                               _fighter->CardsDiscarded());
    }
    // Last, so that listeners find the selection accepted and, online, already sent.
    OnCardsSelected();
}

void PlayerController::ToggleCard(CardController& view) {
    if (_fighter->PositionOf(view.Card())) {
        _fighter->UnSelectCard(view.Card());
    } else if (!_fighter->SelectCard(view.Card())) {
        emit view.refused();
    }
}

void PlayerController::SwipeCard(CardController& view) {
    const auto gain = _fighter->DiscardCard(view.Card());
    // An empty gain means that the fighter did not discard the card, so it stays in the hand.
    if (!gain) return;
    RemoveCardFromHand(view.Card());
    // Searched again only now, so that the hints no longer count the discarded card.
    FindCombosInHand();
    // The view can still be used here: Vanish starts a fade, and the view is put away only when
    // that ends.
    OnCardDiscarded(view, *gain);
    tools::CallEvent(tools::GameEvents::OnFight_DiscardCard);
}

void PlayerController::FindCombosInHand() {
    _comboHints.FindCombosInHand(*_fighter);
    UpdateHighlightCombo();
}

void PlayerController::UpdateHighlightCombo() {
    // Each drawn card goes back to normal first, so a card whose combo has fallen out of reach
    // loses its colour.
    for (FightCard* card : _fighter->DrawnCards()) ViewOf(*card).ResetHighlightColor();
    for (FightCard* card : _comboHints.ColorCardsInReach(*_fighter)) ViewOf(*card).SetHighlightColorCombo();
    _playerUI.ToggleHighlight(_comboHints.SpecialityComboPossible(*_fighter));
}

void PlayerController::HighlightSpecialityCombo(bool on) {
    const bool shake = on && _comboHints.SpecialityComboPossible(*_fighter);
    // Shaking starts on the cards that the combo needs, but stops on the whole hand, since the
    // needed cards may have changed meanwhile. Asking for it when the combo is not possible also
    // stops it.
    for (FightCard* card : shake ? _comboHints.SpecialityCardsNeeded() : _fighter->DrawnCards()) {
        ViewOf(*card).SetHighlightSpecialityCombo(shake);
    }
}

void PlayerController::HandleIndicators() const {
    PlayerBuffIndicatorsHandler& indicators = _playerUI.BuffIndicators();
    // The indicators are built up from nothing, so states that have ended do not linger.
    indicators.TurnOffAllIndicator();
    for (const auto& [move, effect] : {std::pair{CardType::Punch, CardEffect::punch},
                                       {CardType::Kick, CardEffect::kick},
                                       {CardType::Grapple, CardEffect::grapple}}) {
        const int bonus = _fighter->Profile().DamageBonifier(move);
        // The lasting bonuses from the profile are shown with 0 turns, and a bonus of 0 gets no
        // indicator.
        if (bonus > 0) indicators.ToggleIndicator(effect, bonus, 0);
    }
    for (const StateList list : {StateList::Selection, StateList::Health, StateList::Fight}) {
        for (const auto& state : _fighter->GetPlayerSpecialStates(list)) {
            indicators.ToggleIndicator(state.cardEffect, state.effectValue, state.turns);
        }
    }
}

void PlayerController::EnergyRemainingChanged() {
    // Just the local fighter's energy is reported. Sending the opponent's back would speak of it
    // as this player's own.
    if (_link && !_isRemote) _link->ModifyRemoteEnergy(_fighter->EnergyRemaining());
    SelectionCostChanged();
}

void PlayerController::SelectionCostChanged() {
    // What is left to spend decides which cards can be selected, so one change may alter the look
    // of every view.
    for (const auto& [card, view] : _views) view->CheckIfLockedCard();
    OnEnergyUpdated();
}

void PlayerController::CardToggled(FightCard& card) {
    // The hints take in the change before the highlights are drawn from them.
    _comboHints.UpdateSpecialityCombo(card, _fighter->PositionOf(card).has_value());
    UpdateHighlightCombo();
    OnCardToggled(ViewOf(card));
}

void PlayerController::CardValuesChanged(FightCard& card) {
    // Uses find rather than ViewOf, so a card that has no view yet does not get one just to be
    // refreshed; Setup will read its values then.
    if (const auto entry = _views.find(&card); entry != _views.end()) entry->second->RefreshValues();
}

void PlayerController::CardNegated(FightCard& card) {
    ViewOf(card).DisplayNegateFeedback();
}

void PlayerController::CardRepeated(FightCard& card) {
    CardController& view = ViewOf(card);
    // The copy takes the place of the repeat card: it enters the same parent at once, face down,
    // and flips open there. When there is no copy, the repeat card is just hidden.
    if (card.repeatedCard) {
        CardController& copy = ViewOf(*card.repeatedCard);
        copy.MoveTo(view.parentItem(), 0);
        copy.ShowBack(true);
        copy.FlipCard();
    }
    view.SetActive(false);
}

void PlayerController::DamageDealt(int amount) {
    // Score is counted for the local player, so damage dealt by the opponent raises no event.
    if (!_isRemote)
        tools::CallEvent(tools::GameEvents::OnFightScore, tools::GeneralEventParams().With("Amount", amount));
}

void PlayerController::IndicatorShown(CardEffect effect, int amount, int turns) {
    _playerUI.BuffIndicators().ToggleIndicator(effect, amount, turns);
}

void PlayerController::IndicatorApplied(CardEffect effect, bool hide) {
    _playerUI.BuffIndicators().OnApplyIndicator(effect, hide);
}

}  // namespace fight
