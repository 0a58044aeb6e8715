/*
 * Edits a working copy of a student's deck and keeps a list of rows in step with it. Setup copies
 * the deck and makes the first rows, Update makes the rest, and adding or removing a card changes
 * the copy first and then its row. The counters are computed from the copy when read, so each
 * change ends with countsChanged. The student's own deck is untouched until Save.
 */
#include "progression/deck/DeckCardsHandler.h"

#include <QtQuick/private/qquickpositioners_p.h>
#include <algorithm>

#include "engine/assets/Assets.h"
#include "fight/cards/CardConfig.h"
#include "fight/cards/FightingUIFeedback.h"
#include "player/progress/VZProfile.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "tools/events/EventsManager.h"
#include "tools/scenes/TransitionManager.h"
#include "tools/text/DialogueManager.h"
#include "tools/widgets/UIMessageHandler.h"

namespace progression {

namespace {

// This order gives the index that colorAmounts and classColors share.
constexpr fight::CardClass kColourClasses[] = {fight::CardClass::class1, fight::CardClass::class2,
                                               fight::CardClass::class3};

QString DeckCounter(int count, int limit) {
    return QStringLiteral("%1/%2").arg(count).arg(limit);
}

void DiscardRow(DeckCardItem* row) {
    row->SetActive(false);
    engine::Destroy(row);
}

}  // namespace

void DeckCardsHandler::Setup(std::shared_ptr<player::StaffState> staff) {
    if (staff == _currentStaff) return;
    _currentStaff = std::move(staff);
    _deck = WorkingDeck(shell::GameConfig::CardsConfig().DeckConfiguration, _currentStaff->StaffDeck());

    // Empties _rows before the old rows go, so it keeps no pointer to a discarded row.
    std::ranges::for_each(std::exchange(_rows, {}), DiscardRow);
    // The rows that the list shows are made now, and those below it one a frame, so that the editor's first frame
    // neither makes nor decodes what it does not show.
    _rowsToMake = _deck.GetLines();
    // Reversed so that popping from the back gives deck order: lines A, B, C are stored as C, B,
    // A, and A is made first.
    std::ranges::reverse(_rowsToMake);
    // Stops once the rows are taller than the container. A container that has no height yet gives
    // nothing to measure against, so all rows are made here.
    while (!_rowsToMake.empty() && (_rowParent->height() <= _container->height() || _container->height() <= 0)) {
        MakeNextRow();
    }
    _container->SetVerticalNormalizedPosition(0);
    emit countsChanged();
}

void DeckCardsHandler::Update() {
    if (!_rowsToMake.empty()) MakeNextRow();
}

void DeckCardsHandler::MakeNextRow() {
    AddRow(_rowsToMake.back());
    _rowsToMake.pop_back();
}

void DeckCardsHandler::MakeAllRows() {
    while (!_rowsToMake.empty()) MakeNextRow();
}

DeckCardItem* DeckCardsHandler::AddRow(const player::DeckCardState& line) {
    DeckCardItem* row = _rows.emplace_back(engine::Instantiate<DeckCardItem>(_deckCardItemTemplate, _rowParent));
    row->Setup(line);
    row->onClick.Subscribe(this, [this, row] { OnRemoveCard(row); });
    // Lays the column out now, because the loop in Setup reads its height after each row; with a
    // stale height it would go on making rows that are not shown.
    if (auto* column = qobject_cast<QQuickBasePositioner*>(_rowParent)) column->forceLayout();
    return row;
}

void DeckCardsHandler::AddCard(const std::string& cardID, fight::CardClass cardClass) {
    // The working deck judges the limits; a refusal ends here, with rows and counters untouched.
    if (const std::optional<DeckRefusal> refusal = _deck.Add(cardID, cardClass)) {
        tools::Toast(tools::Text(fmt::format("DeckManagement.{}", *refusal)));
        return;
    }

    // A pending line has no row to find and still carries its amount from Setup. Left pending, its
    // card would get a second row here, and later one more with the old amount.
    MakeAllRows();
    // Counted after Add, so a card that had 2 copies gives a line of 3.
    const player::DeckCardState line{cardID, cardClass, _deck.CopiesOf(cardID, cardClass)};
    const auto known = std::ranges::find_if(_rows, [&](const DeckCardItem* row) {
        return row->Line().cardID == cardID && row->Line().cardClass == cardClass;
    });
    DeckCardItem* row = known == _rows.end() ? AddRow(line) : *known;
    row->Setup(line);
    _container->ScrollTo(row);
    tools::CallEvent(tools::GameEvents::OnCardAddedToDeck, tools::CardEventParams(cardClass, cardID, 1));
    emit countsChanged();
}

void DeckCardsHandler::OnRemoveCard(DeckCardItem* row) {
    // A copy, since Setup overwrites the row's line and the event below needs the card after the
    // row may be gone.
    player::DeckCardState line = row->Line();
    _deck.Remove(line.cardID, line.cardClass);
    --line.amount;
    row->Setup(line);
    // Taking out the last copy brings the amount from 1 to 0, and the row goes with it.
    if (line.amount <= 0) {
        std::erase(_rows, row);
        DiscardRow(row);
    }
    tools::CallEvent(tools::GameEvents::OnCardRemovedFromDeck, tools::CardEventParams(line.cardClass, line.cardID, 1));
    emit countsChanged();
}

bool DeckCardsHandler::DeckHasChanged() const {
    // False before the first Setup, when there is no student to compare with.
    return _currentStaff && _deck.DiffersFrom(_currentStaff->StaffDeck());
}

void DeckCardsHandler::Save() {
    // An unchanged deck skips the write and the event; the message and the closing follow either
    // way.
    if (DeckHasChanged()) {
        _currentStaff->SetStaffDeck(_deck.GetLines());
        player::VZProfile::Instance()->PartialSave("_ownedStaff");
        tools::CallEvent(tools::GameEvents::OnSaveDeck, tools::StaffEventParams(_currentStaff->id));
    }
    tools::Toast(tools::Text("DeckManagement.DeckSaved"));
    tools::TransitionManager::Instance()->CloseLastSceneWithIdentifier(tools::SceneIdentifier::DeckManagerScreen);
}

QString DeckCardsHandler::FightCardsAmount() const {
    // Wild cards are taken off both sides: 20 cards with 3 wild, under limits of 40 and 5, give
    // "17/35".
    return DeckCounter(_deck.Count() - _deck.CountOf(fight::CardClass::wild),
                       _deck.Limits().AmountOfCards - _deck.Limits().MaxWildCards);
}

QString DeckCardsHandler::WildCardsAmount() const {
    return DeckCounter(_deck.CountOf(fight::CardClass::wild), _deck.Limits().MaxWildCards);
}

QString DeckCardsHandler::TotalAmount() const {
    return DeckCounter(_deck.Count(), _deck.Limits().AmountOfCards);
}

QStringList DeckCardsHandler::ColorAmounts() const {
    QStringList counters;
    // The limit holds for each colour by itself, not for their sum.
    for (const auto colour : kColourClasses)
        counters += DeckCounter(_deck.CountOf(colour), _deck.Limits().MaxPerColorCard);
    return counters;
}

QVariantList DeckCardsHandler::ClassColors() const {
    QVariantList colours;
    for (const auto colour : kColourClasses) colours += shell::GameConfig::FightingUiFeedback().GetClassColor(colour);
    return colours;
}

}  // namespace progression
