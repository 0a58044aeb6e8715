/*
 * Looks up movement segments in the shared animation configuration and hands them to the stage,
 * with the two fighters' staff data in the leading and the following role. Playing needs a
 * handler; reading ahead needs only the staff data. None of these calls waits for a movement to
 * finish.
 */
#include "fight/round/FightPoses.h"

#include <algorithm>
#include <iterator>

#include "engine/clips/Clip.h"
#include "fight/rules/FightCard.h"
#include "shell/config/GameConfig.h"

namespace fight {

const AnimationSegment* FightPoses::GetAnimationSegment(const FightCard& card) {
    return shell::GameConfig::AnimationsConfig().FindFightMove(card.Data().AnimationID());
}

void FightPoses::LoadAhead(const std::vector<const FightCard*>& cards) const {
    // The clips depend on both body types, so nothing is read ahead until both fighters are known.
    if (!local || !remote) return;
    std::vector<std::string> clips;
    for (const FightCard* card : cards) {
        if (const AnimationSegment* segment = GetAnimationSegment(*card)) {
            std::ranges::copy(AnimationHandler::ClipsOf(*segment, {local->staffBodyType, remote->staffBodyType}),
                              std::back_inserter(clips));
        }
    }
    engine::Clip::LoadAhead(clips);
}

void FightPoses::Play(const AnimationSegment& segment, bool localLeads) const {
    handler->SetSegmentUsingStaffData(segment, localLeads ? local : remote, localLeads ? remote : local, localLeads);
}

void FightPoses::PlayRandom(AnimationTypes type, bool localLeads) const {
    // At least one segment of the type must be configured, as the result is dereferenced directly.
    Play(*shell::GameConfig::AnimationsConfig().GetRandomAnimation(type), localLeads);
}

void FightPoses::KnockOut(bool localFighter) const {
    (localFighter ? handler->player1Controller() : handler->player2Controller())->KnockOut(handler->AnimationTime());
}

void FightPoses::PlayEnding(EndScreenType result) const {
    // A copy, because the changes below must not reach the shared configuration.
    AnimationSegment ending = *shell::GameConfig::AnimationsConfig().GetRandomAnimation(
        result == EndScreenType::Draw ? AnimationTypes::Draw : AnimationTypes::EndGame);
    const auto fighters = {handler->player1Controller(), handler->player2Controller()};
    if (std::ranges::any_of(fighters, &FighterController::IsKnockedOut)) {
        // All but the winner's voice belongs to the fall.
        ending.cameraShakes.clear();
        // The winner leads the ending, so Player1 means the winner here and not the local fighter.
        std::erase_if(ending.sfxEvents,
                      [](const auto& sound) { return sound.RequestingPlayer != PlayerName::Player1; });
    }
    // After a win or a draw the local fighter leads, after a defeat the remote one.
    Play(ending, result != EndScreenType::Loser);
    for (FighterController* fighter : fighters) fighter->RestIfKnockedOut();
}

}  // namespace fight
