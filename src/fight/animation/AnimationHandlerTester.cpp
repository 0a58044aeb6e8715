/*
 * Plays a configured list of segments without a fight. Start sets up the stage and fighters,
 * flattens the groups into turns and plays the first; each segment's end callback calls Next, so
 * the list then advances by itself. Next and Previous may also be called by hand.
 */
#include "fight/animation/AnimationHandlerTester.h"

#include <QJsonDocument>
#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "fight/animation/AnimationsConfiguration.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"

namespace fight {

void AnimationHandlerTester::Start() {
    LoadStage(_stageAddress.toStdString());
    SetupFighters(_fighter1Address.toStdString(), _fighter2Address.toStdString());
    const auto& belts = shell::GameConfig::BeltColors().fightersBeltColorsPerLevel;
    player1Controller()->ChangeBeltColor(belts.at(_fighter1beltColor));
    player2Controller()->ChangeBeltColor(belts.at(_fighter2beltColor));
    if (!IsMuted()) shell::AudioManager::Instance()->PlayCrossFade(shell::AudioID::FightingMusic);

    ListTurns();
    PlayTurn(0);
}

void AnimationHandlerTester::LateUpdate() {
    _timeLabel->SetText(fmt::format("{:.2f}", AnimationTime()));
}

void AnimationHandlerTester::ListTurns() {
    const auto groups =
        protocol::Json::parse(QJsonDocument::fromVariant(_testSegmentGroupsToPlay).toJson().toStdString());
    for (const auto& group : protocol::FromJson<std::vector<AnimationSegmentGroup>>(groups)) {
        if (group.testSegmentsToPlay.empty()) continue;
        // Five segments give five turns in order, or three random ones with useRandom and a limit
        // of 3. A negative limit counts as 0.
        const std::size_t turns =
            group.useRandom ? std::max(group.playAmountLimit, 0) : group.testSegmentsToPlay.size();
        for (std::size_t place = 0; place < turns; ++place) _turns.push_back({group, place});
    }
}

void AnimationHandlerTester::Next() {
    if (_turn + 1 < _turns.size()) {
        PlayTurn(_turn + 1);
    } else if (_cycle) {
        PlayTurn(0);
    } else {
        // Pausing at the end keeps Update from ending the segment, which would call Next again.
        SetToNormalizedTime(1);
        Pause();
    }
}

void AnimationHandlerTester::Previous() {
    PlayTurn(_turn > 0 ? _turn - 1 : 0);
}

void AnimationHandlerTester::PlayTurn(std::size_t index) {
    if (index >= _turns.size()) return;
    // Moved before the lookup, so Next and Previous step on from a turn whose id is unknown.
    _turn = index;
    const auto& [group, place] = _turns[index];
    // Drawn anew on each play, so going back to a random turn may show another segment.
    const auto& id = group.useRandom ? engine::Random::Pick(group.testSegmentsToPlay) : group.testSegmentsToPlay[place];
    const auto* segment = shell::GameConfig::AnimationsConfig().Find(id);
    if (!segment) {
        spdlog::error("There is no animation segment \"{}\"", id);
        return;
    }
    _nameLabel->SetText(fmt::format("{}: {}", group.animationName, id));
    const bool player1Wins = group.useRandomPlayer ? engine::Random::Value() < 0.5f : group.defaultToPlayer1;
    // SetSegment drops the previous end callback, so a manual Next does not make the list advance
    // twice.
    SetSegment(*segment, {.gender = player::StaffGender::Man}, {.gender = player::StaffGender::Woman}, player1Wins,
               true, [this] { Next(); });
}

}  // namespace fight
