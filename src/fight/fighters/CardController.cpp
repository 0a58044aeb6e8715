/*
 * Shows one FightCard as a movable button and turns the player's touches into events. Setup binds
 * the view to a card, touches then end in OnToggleSelect, OnSwipeCard or OnHeld, and PutAway
 * strips the view for its next use. Touches count only while TakesTouches agrees, which needs the
 * owner's selection step, a card at rest and an enabled view. The view changes nothing in the
 * fight itself: it reads the card and its owner, and leaves the decision to its listeners.
 */
#include "fight/fighters/CardController.h"

#include <utility>

#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "fight/cards/FightingUIFeedback.h"
#include "fight/rules/Fighter.h"
#include "progression/tutorial/GodBoxElement.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"
#include "shell/settings/ColorBlindSettings.h"
#include "tools/pools/PoolController.h"

namespace fight {
namespace {

constexpr float c_flipSeconds = 0.25f;
constexpr float c_beatenSeconds = 0.9f;
constexpr float c_vanishSeconds = 0.2f;

// Both parameters are taken by value, so the coroutine keeps them through the wait after the
// caller's own are gone.
engine::Routine AfterRealSeconds(float seconds, std::function<void()> action) {
    co_await engine::RealSeconds(seconds);
    action();
}

}  // namespace

CardController::CardController(QQuickItem* parent) : Button(parent) {
    onPointerDown.Subscribe(this, &CardController::OnPointerDown);
    onDrag.Subscribe(this, &CardController::OnPointerMoved);
    onPointerUp.Subscribe(this, &CardController::OnPointerUp);
    shell::ColorBlindSettings::OnColorBlindSettingChanged.Subscribe(this, [this] {
        // A card in its normal highlight keeps it; just a combo colour depends on the setting.
        if (_hasColorCombo) SetHighlightColorCombo();
    });
}

void CardController::Setup(FightCard& card, const std::string& cardBack) {
    _card = &card;
    _cardUI->Setup(card, cardBack);
}

void CardController::RefreshValues() {
    _cardUI->SetCardValuesAndLabelColors(*_card);
}

void CardController::CheckIfLockedCard() {
    const Fighter& owner = _card->Owner();
    if (!owner.SelectionStep()) {
        _look = Look::Plain;
    } else if (owner.PositionOf(*_card)) {
        // Tested before CanSelect, which is thus asked only about cards that are not yet chosen.
        _look = Look::Selected;
    } else {
        _look = owner.CanSelect(*_card) ? Look::Selectable : Look::Locked;
    }
    emit lookChanged();
}

void CardController::ResetHighlightColor() {
    // Cleared so that a later change of the colour-blind setting does not bring the combo colour
    // back.
    _hasColorCombo = false;
    setProperty("highlightColor", QColor::fromString(shell::GameConfig::FightingUiFeedback().normalHighlight));
}

void CardController::SetHighlightColorCombo() {
    _hasColorCombo = true;
    setProperty("highlightColor", _card->State().GetCardColor());
}

void CardController::SetHighlightSpecialityCombo(bool shaking) {
    setProperty("shaking", shaking);
}

void CardController::ShowBack(bool back) {
    // A flip still running would go on writing the turn and undo what is set here.
    _flip.Kill();
    setProperty("turn", back ? 1.0 : 0.0);
}

void CardController::FlipCard(float delay) {
    _flip.Kill();
    _flip = engine::Sequence(this)
                .AppendInterval(delay)
                .AppendCallback([] { shell::PlaySFX(shell::AudioID::FightingCardFlip); })
                .Append(engine::TweenProperty(this, "turn", 0.0, c_flipSeconds).SetEase(engine::Ease::InOutQuad))
                .OnComplete([this] {
                    // The negate mark waits until the face is up, so a cancelled card does not
                    // give itself away before the flip ends.
                    if (_card->IsCancelled()) DisplayNegateFeedback();
                });
}

void CardController::MoveTo(QQuickItem* target, float seconds, std::function<void()> onArrived) {
    _move.Kill();
    engine::SetParent(this, target);
    // Worked out from the unscaled size, since Qt scales an item about its centre by default. A
    // card of 200 by 300 in a slot of 100 by 150 goes to (-50, -75) with scale 0.5, and fills the
    // slot exactly.
    const QPointF centred = QPointF(target->width() - width(), target->height() - height()) / 2;
    const auto fitted = static_cast<float>(target->height() / height());
    // Without a duration the card is in place before this returns, and onArrived has already run.
    if (seconds <= 0) {
        setPosition(centred);
        setScale(fitted);
        if (onArrived) onArrived();
        return;
    }
    _move = engine::Sequence(this)
                .Append(engine::MoveTo(this, centred, seconds).SetEase(engine::Ease::OutCubic))
                .Join(engine::ScaleTo(this, fitted, seconds))
                .OnComplete(std::move(onArrived));
}

void CardController::ShowBeaten() {
    engine::Fade(this, 0, c_beatenSeconds).SetEase(engine::Ease::InCubic);
    // Relative to the present scale, because MoveTo has fitted the card to its slot: 0.5 shrinks
    // to 0.375.
    engine::ScaleTo(this, static_cast<float>(scale()) * 0.75f, c_beatenSeconds);
}

void CardController::Vanish() {
    setEnabled(false);
    setObjectName(QString());
    // Earlier tweens go before the new ones start. Killing them later would also stop the fade and
    // the sequence that puts the view away.
    engine::Tween::KillAll(this);
    _holdWait.Stop();
    engine::Fade(this, 0, c_vanishSeconds);
    engine::ScaleTo(this, static_cast<float>(scale()) * 0.7f, c_vanishSeconds);
    engine::Sequence(this).AppendInterval(c_vanishSeconds).AppendCallback([this] { PutAway(); });
}

void CardController::PutAway() {
    // Hidden first, so that what the reset changes is not drawn, nor laid out in the scene.
    auto* pools = tools::PoolController::Existing();
    if (pools && tools::PoolObject::Of(this)) {
        pools->ReturnObjectToPool(this);
    } else {
        setObjectName(QString());
        engine::Destroy(this);
    }
    Reset();
}

void CardController::Reset() {
    engine::Tween::KillAll(this);
    // A hold wait left running would later ask a null card for its owner.
    _holdWait.Stop();
    OnToggleSelect.Clear();
    OnSwipeCard.Clear();
    OnHeld.Clear();
    // A tutorial mark must not point at a card that has left the table.
    if (auto* mark = engine::FindInChildren<progression::GodBoxElement>(this))
        mark->setProperty("godboxID", QStringList());
    _card = nullptr;
    setEnabled(true);
    setOpacity(1);
    setScale(1);
    setRotation(0);
    setPosition({});
    HandIndex = 0;
    _pressedTooLong = false;
    // Only what differs from a new view re-evaluates its bindings.
    if (std::exchange(_turn, 0) != 0) emit turnChanged();
    if (std::exchange(_pull, QPointF()) != QPointF()) emit pullChanged();
    // Compared before the fields below are overwritten, or there would be nothing left to compare.
    const bool lookDiffers = _look != Look::Plain || _highlightColor != QColor(Qt::white) || _hasSpecialityCombo;
    _look = Look::Plain;
    _highlightColor = Qt::white;
    _hasColorCombo = _hasSpecialityCombo = false;  // Nor has a view in the pool a card to colour.
    if (lookDiffers) emit lookChanged();
}

bool CardController::TakesTouches() const {
    // Reads the card, so it may be called only between Setup and Reset.
    return _card->Owner().SelectionStep() && !_move.IsActive() && isEnabled();
}

void CardController::OnPointerDown(QPointF position) {
    _pressTime = engine::Time::RealTime();
    _pressPoint = position;
    // A hold takes twice the swipe time: with a limit of 0.2 seconds it is reported after 0.4. The
    // conditions are checked again then, since the selection may have ended meanwhile.
    _holdWait = StartCoroutine(AfterRealSeconds(2 * shell::GameConfig::FightingConfig().swipeRecognitionTime, [this] {
        if (TakesTouches()) OnHeld(*this);
    }));
}

void CardController::OnPointerMoved(QPointF position) {
    // A finger that no longer presses the button cannot become a hold.
    if (!IsDown()) _holdWait.Stop();
    if (TakesTouches()) setProperty("pull", position - _pressPoint);
}

void CardController::OnPointerUp(QPointF position) {
    _holdWait.Stop();
    setProperty("pull", QPointF());
    const bool quick = engine::Time::RealTime() - _pressTime < shell::GameConfig::FightingConfig().swipeRecognitionTime;
    const bool inside = contains(mapFromItem(engine::Stage::Root(), position));
    // A release is sorted by time and place. Quick and outside is a swipe, quick and inside is
    // left to Clicked as a tap, and slow and inside sets this flag so that Clicked ignores it.
    // Slow and outside does nothing.
    _pressedTooLong = inside && !quick;
    if (quick && !inside && TakesTouches()) OnSwipe(GetSwipeDirection(position - _pressPoint));
}

void CardController::Clicked() {
    // The exchange comes first so that the flag is spent even when touches are refused, and cannot
    // swallow a later tap.
    if (std::exchange(_pressedTooLong, false) || !TakesTouches()) return;
    OnToggleSelect(*this);
    Button::Clicked();
}

// Up selects a card and down takes a selected one back, both through OnToggleSelect. Other
// directions raise OnSwipeCard, which PlayerController answers by trying to discard the card.
void CardController::OnSwipe(Direction direction) {
    const bool selected = _card->Owner().PositionOf(*_card).has_value();
    (direction == (selected ? Direction::down : Direction::up) ? OnToggleSelect : OnSwipeCard)(*this);
}

CardController::Direction CardController::GetSwipeDirection(QPointF travel) {
    // Y grows downwards, so (10, -40) is up. An exact diagonal counts as sideways: (30, -30) is
    // right.
    if (std::abs(travel.y()) > std::abs(travel.x())) return travel.y() < 0 ? Direction::up : Direction::down;
    return travel.x() > 0 ? Direction::right : Direction::left;
}

}  // namespace fight
