/*
 * Gives each call a small chance to let a second player challenge, call off, leave or come back,
 * and a larger one to answer challenges heard. Until the home scene exists nobody is introduced.
 */
#include "journeys/random/Pest.h"

#include "engine/assets/Scenes.h"
#include "support/Stranger.h"

namespace journeys {

using enum social::PhotonChatMessageType;

// Shifted by one, so that these dice do not repeat the monkey's, which start from the plain seed.
Pest::Pest(std::uint64_t seed) : _dice(seed + 1) {}
// Defined here, where Stranger is a complete type, as unique_ptr needs for deletion.
Pest::~Pest() = default;

void Pest::MaybeAct() {
    if (!_player) {
        if (engine::Scenes::Find("MainAccessScene")) Introduce();
        return;
    }
    if (_dice.OneIn(4)) AnswerChallenges();
    if (!_dice.OneIn(60)) return;

    const int whim = _dice.Below(4);
    spdlog::info("The pest follows whim {}", whim);
    switch (whim) {
        case 0: return _player->Challenge();
        case 1: return _player->Say(ChallengeCancelled);
        case 2: return Leave();
        default: return Introduce();
    }
}

void Pest::Introduce() {
    Leave();  // The clock's jumps outlast a session.
    _player = std::make_unique<social::Stranger>("pest");
    _player->Score("Medals", _dice.Below(900));
    _player->AskForFriendship();
    _player->Say(FriendRequest);
}

void Pest::AnswerChallenges() {
    for (const std::string& message : _player->Heard()) {
        if (message == "challenge") _player->Say(_dice.OneIn(2) ? ChallengeAccepted : ChallengeDeclined);
    }
}

void Pest::Leave() {
    _player.reset();
}

}  // namespace journeys
