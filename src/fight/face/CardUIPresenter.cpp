/*
 * Turns a card into the values that the QML face binds to: texts, picture keys, colours, numbers
 * and upgrade progress. The public Setup overloads go through SetupFace for what does not depend
 * on a fight, and then through SetValues for the two numbers and their feedback. A copy of the
 * card state is kept so that the class colour can be worked out again when the colour-blind
 * setting changes. Three signals split the updates, so a changed number does not make the pictures
 * and names re-evaluate.
 */
#include "fight/face/CardUIPresenter.h"

#include <algorithm>
#include <cmath>

#include "fight/cards/CompleteCardState.h"
#include "fight/cards/FightingUIFeedback.h"
#include "fight/rules/FightCard.h"
#include "player/staff/StaffState.h"
#include "shell/config/GameConfig.h"
#include "shell/settings/ColorBlindSettings.h"
#include "tools/text/DialogueManager.h"

namespace fight {
namespace {

CardUIPresenter::Feedback FeedbackFor(int advantage) {
    using enum CardUIPresenter::Feedback;
    return advantage > 0 ? Positive : advantage < 0 ? Negative : Neutral;
}

}  // namespace

CardUIPresenter::CardUIPresenter(QQuickItem* parent) : Component(parent) {
    shell::ColorBlindSettings::OnColorBlindSettingChanged.Subscribe(this, &CardUIPresenter::SetCardClassColor);
}

void CardUIPresenter::Setup(const CardData& data, const player::CardState& state, const std::string& cardBack,
                            const player::StaffState* staff) {
    // No staff, or a negative bonus, counts as 0, so staff can raise the shown value but not lower
    // it.
    const int bonus = staff ? std::max(0, staff->GetDamageBonifier(data.cardType)) : 0;
    const CardUpgradeData& row = data.CardUpgradeData.at(state.level);
    SetupFace(data, state, cardBack, bonus);
    // With an effect value of 10 and a bonus of 2 the face shows 12 as Positive; with no bonus it
    // shows 10 as Neutral.
    SetValues(row.effectValue + bonus, FeedbackFor(bonus), row.cost, Feedback::Neutral);
}

void CardUIPresenter::Setup(const CardData& data, const CompleteCardState& state, const std::string& cardBack,
                            const player::StaffState* staff) {
    // The cast picks the overload for the plain state. Without it this overload would call itself
    // without end.
    Setup(data, static_cast<const player::CardState&>(state), cardBack, staff);
    const CardUpgradeData* next = state.NextUpgrade();
    // This has to follow the inner Setup, because SetupFace puts the progress back to NotOwned.
    _progress = !next ? Progress::MaxLevel : state.CanUpgrade() ? Progress::LevelUp : Progress::Duplicates;
    // At the top level the duplicates are their own target, so the bar is full.
    SetUpgradeProgressBar(static_cast<float>(state.cardDuplicates),
                          static_cast<float>(next ? next->duplicatesToReachThisLevel : state.cardDuplicates));
}

void CardUIPresenter::Setup(const FightCard& card, const std::string& cardBack) {
    SetupFace(card.Data(), card.State(), cardBack, 0);
    SetCardValuesAndLabelColors(card);
}

void CardUIPresenter::SetupFace(const CardData& data, const player::CardState& state, const std::string& cardBack,
                                int bonus) {
    _state = state;
    _cardName = QString::fromStdString(tools::Text("FightMove." + data.cardID));
    _cardDuration = data.CardUpgradeData.at(state.level).duration;
    _cardType = QString::fromStdString(data.TypeIconKey());
    _classIcon = QStringLiteral("Class.%1").arg(static_cast<int>(state.cardClass));
    _fightMove = QString::fromStdString(data.FightMoveKey());
    _cardBack = QString::fromStdString(cardBack);
    _effectColor = shell::GameConfig::FightingUiFeedback().GetEffectColor(data.cardEffect);
    _wild = data.IsWildCard();
    _exclusive = data.OnlyInDojo != player::StaffDojo::None;
    _damageBonifierIcon = bonus > 0;
    _negateCardFeedback = false;
    // Levels count from 0, so a card at level 0 shows one pip.
    _levelIndicators = state.level + 1;
    _progress = Progress::NotOwned;
    // Emits faceChanged for the fields set above, so it must come after them.
    SetCardClassColor();
    emit progressChanged();
}

void CardUIPresenter::SetCardValuesAndLabelColors(const FightCard& card) {
    // The cost is subtracted the other way round, since cheaper is better: a base cost of 3 that
    // is now 2 gives 1, which is Positive.
    SetValues(card.EffectValue(), FeedbackFor(card.EffectValue() - card.Base().effectValue), card.Cost(),
              FeedbackFor(card.Base().cost - card.Cost()));
}

void CardUIPresenter::SetValues(int value, Feedback valueFeedback, int cost, Feedback costFeedback) {
    _cardValue = value;
    _valueFeedback = valueFeedback;
    _cardEnergy = cost;
    _costFeedback = costFeedback;
    emit valuesChanged();
}

void CardUIPresenter::SetCardClassColor() {
    _classColor = _state ? _state->GetCardColor() : QColor(Qt::white);
    emit faceChanged();
}

void CardUIPresenter::SetUpgradeProgressBar(float amount, float nextUpgrade) {
    _upgradeProgressLabel = QStringLiteral("%1/%2").arg(std::lround(amount)).arg(nextUpgrade);
    // 3 of 4 duplicates fill 0.75, and a surplus stops at 1. A target of 0 counts as full, which
    // also avoids dividing by it.
    _progressFill = nextUpgrade > 0 ? std::clamp(amount / nextUpgrade, 0.f, 1.f) : 1.f;
    emit progressChanged();
}

void CardUIPresenter::DisplayNegateFeedback() {
    _negateCardFeedback = true;
    emit faceChanged();
}

void CardUIPresenter::ResetCard() {
    _state.reset();
    _cardName = _cardType = _classIcon = _fightMove = QString();
    _cardDuration = _levelIndicators = 0;
    SetValues(0, Feedback::Neutral, 0, Feedback::Neutral);
    SetCardClassColor();
}

}  // namespace fight
