// The part of FightingStepController that acts out the beats of one slot.

#include <utility>

#include "engine/core/Time.h"
#include "fight/cards/CompleteCardState.h"
#include "fight/fighters/CardController.h"
#include "fight/fighters/PlayerController.h"
#include "fight/round/FightingStepController.h"
#include "player/progress/VZProfile.h"
#include "progression/narrative/NarrativeManager.h"
#include "shell/audio/AudioManager.h"
#include "tools/events/EventsManager.h"
#include "tools/text/DialogueManager.h"

namespace fight {
namespace {

using shell::AudioID;
using tools::GameEvents;

constexpr float c_resolveMinDuration = 1.5f;
// Shared by the tween that slows time and by EndSlowMotion, which finds that tween by it.
constexpr char c_slowMotionId[] = "SlowMo";
constexpr float c_slowMotionScale = 0.25f;
// How long time takes to slow down to the full effect, not how long it stays slow: that lasts
// until EndSlowMotion.
constexpr float c_slowMotionSeconds = 2;
constexpr float c_knockOutMusicVolume = 0.3f;

/// Lasts until a move has had its least time, counted from now.
engine::Wait ShortestMove() {
    return engine::Seconds(c_resolveMinDuration);
}

void SendCardUsedEvent(const FightCard& card) {
    if (card.IsWildcard()) {
        const auto params = tools::GeneralEventParams().With("WildCardType", card.Effect());
        tools::CallEvent(GameEvents::OnFight_WildCardUsed, params);
        // Whether the effect lasts is read from the player's own copy at its current upgrade.
        // Without an owned copy only the first event is sent.
        const auto owned = player::VZProfile::FindOwnedCard(card.State().cardID, CardClass::wild);
        if (owned && owned->CurrentUpgrade().duration > 0) {
            tools::CallEvent(GameEvents::OnFight_WildCardWithDurationUsed, params);
        }
    } else if (card.Type() != CardType::Wild) {
        // Grapple is what remains after punch and kick, so the type Wild has to be ruled out
        // beforehand or it would be reported as a grapple.
        tools::CallEvent(card.Type() == CardType::Punch  ? GameEvents::OnFight_PunchMoveUsed
                         : card.Type() == CardType::Kick ? GameEvents::OnFight_KickMoveUsed
                                                         : GameEvents::OnFight_GrappleMoveUsed);
    }
}

AudioID ScoreSound(ComboType combo) {
    switch (combo) {
        case ComboType::EpicCombo: return AudioID::FightingEpicCombo;
        case ComboType::SpecialtyCombo: return AudioID::FightingSpecialtyCombo;
        case ComboType::ColorCombo: return AudioID::FightingColorCombo;
        case ComboType::NoCombo: break;
    }
    return AudioID::FightingScore;
}

}  // namespace

engine::Routine FightingStepController::CardsResolutionWithRepeat(int slot, bool lastCards) {
    Fighter& local = _localPlayer->Rules();
    Fighter& remote = _remotePlayer->Rules();
    // The rules get the fighters in their own order and not as local and remote, so two devices
    // resolve the slot alike. They also learn which cards have a movement to show.
    SlotResolution resolution(_localFirst ? local : remote, _localFirst ? remote : local, slot,
                              [](const FightCard& card) { return FightPoses::GetAnimationSegment(card) != nullptr; });

    // Each beat is acted out and applied before the next is asked for. The resolution lives in
    // this routine, which waits for the routines that it lends the pointer to.
    while (const auto beat = resolution.Next()) {
        switch (beat->kind) {
            case SlotBeat::Kind::Pair:
                // Only the local player's card is reported. It is the beat's first card if the
                // local fighter goes first and the second otherwise, and it is null if that side
                // has no card in this slot.
                if (const FightCard* own = _localFirst ? beat->card : beat->other) SendCardUsedEvent(*own);
                break;
            case SlotBeat::Kind::Tie: co_await DisplayTie(*beat); break;
            case SlotBeat::Kind::Together: co_await BothWildCards(&resolution, *beat); break;
            case SlotBeat::Kind::Instant: resolution.Apply(*beat); break;
            case SlotBeat::Kind::Move:
                if (!beat->card->IsWildcard()) {
                    // Must run before the move is applied, because it compares the blow with the
                    // health that is left before it.
                    DisplayUIFeedfback(*beat->card, resolution.OpponentOf(*beat->card), lastCards);
                }
                co_await DisplayMoveSegment(&resolution, *beat);
                break;
        }
        // Clearing the callout after each beat also lets two scores in a row each raise
        // feedbackChanged.
        HideUIFeedback();
        if (beat->endsAct) {
            tools::CallEvent(GameEvents::OnFight_EffectApplied);
            co_await progression::NarrativeManager::WaitForNarrativeEnd();
        }
    }
}

engine::Routine FightingStepController::DisplayTie(SlotBeat beat) {
    // Started here and awaited last, so it only fills up the time: if shake and movement take 1
    // second, half a second remains, and if they take 2, none does.
    const engine::Wait shortest = ShortestMove();
    ShowFeedback(Feedback::Draw);
    shell::PlaySFX(AudioID::FightingDraw);
    // Not awaited, so that both cards shake together. Nothing is applied for a tie.
    engine::ShakeRotation(&ViewOf(*beat.card), _loseLength, _loseStr);
    co_await engine::ShakeRotation(&ViewOf(*beat.other), _loseLength, _loseStr);
    co_await _poses.End();
    co_await shortest;
}

engine::Routine FightingStepController::DisplayMoveSegment(const SlotResolution* resolution, SlotBeat beat) {
    const engine::Wait shortest = ShortestMove();
    const FightCard& card = *beat.card;
    shell::PlaySFX(AudioID::FightingCardPunch);

    if (const AnimationSegment* segment = FightPoses::GetAnimationSegment(card)) {
        const bool beaten = beat.other && !beat.besideWildCard && !card.HasSpecialState(SpecialState::ResolveFirst);
        // A repeat beats nothing: the card opposite still has to meet its copy.
        if (beaten && card.Effect() != CardEffect::repeat) ViewOf(*beat.other).ShowBeaten();
        const engine::Tween emphasis = Emphasise(beat);
        // The card's owner leads, except with a counter, where the roles are exchanged: a local
        // card with that state lets the remote fighter lead.
        co_await PlayUntilEffect(*segment, IsLocal(card) != card.HasSpecialState(SpecialState::Counter));
        // Applied as the blow lands, while emphasis and movement may still be running. Both are
        // awaited afterwards, so that the next beat does not cut into them.
        resolution->Apply(beat);
        co_await emphasis;
        co_await _poses.End();
    } else {
        _poses.PlayIdle();
        // With no movement to mark the moment of impact, the emphasis runs to its end before the
        // effect is applied. A counter beside a wild card goes without emphasis.
        if (!beat.besideWildCard || card.Effect() != CardEffect::counter) co_await Emphasise(beat);
        resolution->Apply(beat);
    }
    co_await shortest;
}

engine::Routine FightingStepController::BothWildCards(const SlotResolution* resolution, SlotBeat beat) {
    const AnimationSegment* first = FightPoses::GetAnimationSegment(*beat.card);
    const AnimationSegment* second = FightPoses::GetAnimationSegment(*beat.other);
    shell::PlaySFX(AudioID::FightingCardPunch);
    // The two movements can only be combined if both exist. Otherwise the beat just takes its
    // least time and is then applied, with neither card emphasised.
    if (!first || !second) {
        co_await ShortestMove();
        resolution->Apply(beat);
        co_return;
    }
    for (FightCard* card : {beat.card, beat.other})
        engine::PunchScale(&ViewOf(*card), _doubleWinStr, _doubleWinLength, 3);
    co_await PlayUntilEffect(AnimationSegment::Combine(*first, *second), IsLocal(*beat.card));
    // One call covers both cards, as they share a single beat.
    resolution->Apply(beat);
    co_await _poses.End();
}

// The effect is applied by the waiting routine and not by the stage, so that stopping the round cancels it.
engine::Routine FightingStepController::PlayUntilEffect(AnimationSegment segment, bool localLeads) {
    const engine::Pending<> landed;
    _poses.Play(segment, localLeads);
    // Set after Play, since applyEffectTime is a time within the segment that has just started.
    _poses.handler->InvokeTimedEvent(landed.Resolver(true), segment.applyEffectTime);
    co_await landed;
}

engine::Tween FightingStepController::Emphasise(const SlotBeat& beat) {
    if (!beat.besideWildCard)
        return engine::ScaleTo(&ViewOf(*beat.card), _winStr, _winLength).SetEase(engine::Ease::OutBack);
    // Beside a wild card, a card in the Counter state owes its move to the card opposite, so that
    // one is emphasised. Such a beat must therefore have an other card.
    FightCard& responsible = beat.card->HasSpecialState(SpecialState::Counter) ? *beat.other : *beat.card;
    return engine::PunchScale(&ViewOf(responsible), _doubleWinStr, _doubleWinLength, 3);
}

void FightingStepController::DisplayUIFeedfback(const FightCard& winnerCard, const Fighter& opponent, bool isLastCard) {
    // A card in the Counter state strikes its own owner, so the side that scores is turned round
    // as well.
    const Fighter& struck = winnerCard.HasSpecialState(SpecialState::Counter) ? winnerCard.Owner() : opponent;
    if (const bool localScores = &struck == &_remotePlayer->Rules();
        std::exchange(_localScores, localScores) != localScores)
        emit localScoresChanged();

    // Foretells the result: with 20 health left, a blow of 20 is a knock-out and one of 19 is a
    // score. A knock-out returns early and so takes the place of a combo callout.
    if (struck.HealthRemaining() <= winnerCard.EffectValue()) {
        ShowFeedback(Feedback::KnockOut);
        shell::PlaySFX(AudioID::FightingKO);
        engine::TweenFloat(this, engine::Time::TimeScale(), c_slowMotionScale, c_slowMotionSeconds,
                           &engine::Time::SetTimeScale)
            .SetId(c_slowMotionId);
        shell::AudioManager::Instance()->FadeMusicVolume(c_knockOutMusicVolume, 1);
        return;
    }

    // A combo belongs to the whole selection, so it is announced only with the last slot's cards.
    const ComboType combo = isLastCard ? winnerCard.Owner().LastComboType() : ComboType::NoCombo;
    if (combo != ComboType::NoCombo) {
        const auto text = QString::fromStdString(tools::Text("FightGame." + protocol::EnumName(combo)));
        // Set before ShowFeedback, so that the callout does not appear with the text of an earlier
        // combo.
        if (std::exchange(_comboFeedbackText, text) != text) emit comboTextChanged();
    }
    shell::PlaySFX(ScoreSound(combo));
    ShowFeedback(combo == ComboType::NoCombo ? Feedback::Score : Feedback::Combo);
}

void FightingStepController::ShowFeedback(Feedback feedback) {
    if (std::exchange(_feedback, feedback) != feedback) emit feedbackChanged();
}

void FightingStepController::HideUIFeedback() {
    ShowFeedback(Feedback::None);
    EndSlowMotion();
}

void FightingStepController::EndSlowMotion() {
    // Killed first, because a tween still running would pull the time scale down again after the
    // reset.
    engine::Tween::KillById(c_slowMotionId);
    engine::Time::SetTimeScale(1);
}

}  // namespace fight
