#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/tweens/Tween.h"
#include "fight/round/FightPoses.h"
#include "fight/rules/SlotResolution.h"

namespace fight {

class CardController;
class PlayerController;

/// Plays a round out once both selections are in: the banner, then slot by slot the reveal and the moves. The rules
/// decide what happens (SlotResolution); this gives it time, motion and sound. The moves are in SlotPresentation.cpp.
class FightingStepController : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Rows of card slots; see SlotOf. The versus area has the local card's slot first.
    Q_PROPERTY(QQuickItem* localPlayCards MEMBER _localPlayCards REQUIRED)
    Q_PROPERTY(QQuickItem* remotePlayCards MEMBER _remotePlayCards REQUIRED)
    Q_PROPERTY(QQuickItem* vsPlayArea MEMBER _vsPlayArea REQUIRED)
    /// Shown at the start of a round; it must call RoundAnimationComplete.
    Q_PROPERTY(QQuickItem* roundStartObject MEMBER _roundStartObject REQUIRED)
    Q_PROPERTY(float moveCardToVSAreaTime MEMBER _moveCardToVSAreaTime)
    Q_PROPERTY(float winStr MEMBER _winStr)
    Q_PROPERTY(float winLength MEMBER _winLength)
    Q_PROPERTY(float loseStr MEMBER _loseStr)
    Q_PROPERTY(float loseLength MEMBER _loseLength)
    Q_PROPERTY(float doubleWinStr MEMBER _doubleWinStr)
    Q_PROPERTY(float doubleWinLength MEMBER _doubleWinLength)
    // Each has a signal of its own, so that a blow's callout does not re-evaluate the banner, nor one callout another.
    Q_PROPERTY(int roundNumber MEMBER _roundNumber NOTIFY roundNumberChanged)
    Q_PROPERTY(Feedback feedback MEMBER _feedback NOTIFY feedbackChanged)
    /// Whether the feedback is about a blow that the local fighter lands.
    Q_PROPERTY(bool localScores MEMBER _localScores NOTIFY localScoresChanged)
    Q_PROPERTY(QString comboText MEMBER _comboFeedbackText NOTIFY comboTextChanged)

public:
    enum class Feedback { None, Score, Combo, Draw, KnockOut };
    Q_ENUM(Feedback)

    /// `localFirst`: whose card the rules take first. Online the two devices pass opposite values.
    void Setup(PlayerController& localPlayer, PlayerController& remotePlayer, FightPoses poses, bool localFirst);
    void LaunchFight(int round);
    Q_INVOKABLE void RoundAnimationComplete() { _roundAnimComplete = true; }
    /// Cuts a running round short, with any effect that has yet to land, and lets the fighters finish their movement.
    engine::Routine StopStep();
    /// Also ends a knock-out's slow motion.
    void HideUIFeedback();
    static void EndSlowMotion();

    /// A round has ended and the next is due.
    engine::Event<> OnFightingStepEnded;
    /// Too many rounds in a row had no card.
    engine::Event<> OnRoundsNotPlayedCountdown;
    /// Keeps the two devices in step before each slot resolves.
    std::function<engine::Routine()> FightMoveHandShake;

signals:
    void roundNumberChanged();
    void feedbackChanged();
    void localScoresChanged();
    void comboTextChanged();

private:
    static constexpr int c_roundsNotPlayedCount = 3;

    engine::Routine ResolveCards(int round);
    engine::Routine ShowRoundBanner(int round);
    void LayCardsFaceDown(PlayerController& player, const QQuickItem* row);
    void ApplyStatesAndCombos();
    engine::Routine CountEmptyRound();
    engine::Routine RevealSlot(int slot);
    void MoveCardsToNextPosition(int slot, PlayerController& player, const QQuickItem* row);
    void DeleteCurrentCards(int slot);
    void SendRoundEndEvent() const;

    engine::Routine CardsResolutionWithRepeat(int slot, bool lastCards);
    engine::Routine DisplayTie(SlotBeat beat);
    engine::Routine DisplayMoveSegment(const SlotResolution* resolution, SlotBeat beat);
    engine::Routine BothWildCards(const SlotResolution* resolution, SlotBeat beat);
    engine::Routine PlayUntilEffect(AnimationSegment segment, bool localLeads);
    engine::Tween Emphasise(const SlotBeat& beat);
    void DisplayUIFeedfback(const FightCard& winnerCard, const Fighter& opponent, bool isLastCard);
    void ShowFeedback(Feedback feedback);

    bool IsLocal(const FightCard& card) const;
    CardController& ViewOf(FightCard& card) const;

    QQuickItem* _localPlayCards = nullptr;
    QQuickItem* _remotePlayCards = nullptr;
    QQuickItem* _vsPlayArea = nullptr;
    QQuickItem* _roundStartObject = nullptr;
    float _moveCardToVSAreaTime = 0.25f;
    float _winStr = 1;
    float _winLength = 1;
    float _loseStr = 1;
    float _loseLength = 1;
    float _doubleWinStr = 1;
    float _doubleWinLength = 1;
    int _roundNumber = 0;
    Feedback _feedback = Feedback::None;
    bool _localScores = false;
    QString _comboFeedbackText;

    PlayerController* _localPlayer = nullptr;
    PlayerController* _remotePlayer = nullptr;
    FightPoses _poses;
    bool _localFirst = true;
    engine::RoutineHandle _round;
    bool _roundAnimComplete = false;
    int _roundsNotPlayedCountdown = c_roundsNotPlayedCount;
};

}  // namespace fight
