/*
 * Runs a fight animation on one clock. SetSegment loads the clips, hands them to the fighters and
 * the camera, and restarts the clock; Update then advances it, plays the sounds and shakes that
 * the frame passed, and shows both fighters and the camera at the new time. Once the clock reaches
 * the segment's length, EndSegment runs the waiting callbacks, which may start the next segment.
 * Rehearse drives the same path from a coroutine that repeats one card's move.
 */
#include "fight/animation/AnimationHandler.h"

#include <spdlog/spdlog.h>

#include "engine/assets/Assets.h"
#include "engine/clips/Clip.h"
#include "engine/core/Time.h"
#include "engine/meshes/MeshData.h"
#include "engine/sound/Sound.h"
#include "fight/animation/AnimationsConfiguration.h"
#include "fight/animation/FightEffects.h"
#include "fight/cards/CardData.h"
#include "shell/audio/AudioManager.h"
#include "shell/config/GameConfig.h"

namespace fight {
namespace {

constexpr auto kFirstStage = "FightStage.VantorZel";
constexpr double kPauseBetweenRehearsals = 0.6;

}  // namespace

void AnimationHandler::LoadStage(const std::string& address) {
    // A stage counts as known when its ".Glow" asset exists.
    const bool isKnown = engine::Assets::Has(engine::AssetKind::Other, address + ".Glow");
    if (!isKnown) spdlog::warn("There is no fight stage \"{}\"; using {}", address, kFirstStage);
    _stage = QString::fromStdString(isKnown ? address : kFirstStage);
    emit stageChanged();
}

void AnimationHandler::SetupFighters(const std::string& fighter1, const std::string& fighter2) {
    _player1Controller->Setup(fighter1);
    _player2Controller->Setup(fighter2);
    // Decoded before the first blow, so that none waits for its sound.
    std::vector<std::string> clips;
    for (const auto& [name, sound] : FightEffects::Packaged().Sounds) {
        for (const auto& voice : sound.Effects) clips.push_back(voice.Clip);
    }
    engine::SoundOutput::Prepare(clips);
}

void AnimationHandler::SetSegment(const AnimationSegment& segment, Role role1, Role role2, bool player1Wins, bool play,
                                  std::function<void()> onEnded) {
    _segmentToPlay = segment;
    // These follow the roles, not the fighters: Player1 in a sound event means the performer, even
    // when fighter 2 performs.
    _player1Gender = role1.gender;
    _player2Gender = role2.gender;
    // Also drops callbacks that InvokeTimedEvent queued for the old segment's end.
    _onSegmentEnded.clear();
    if (onEnded) _onSegmentEnded.push_back(std::move(onEnded));

    const auto performed = engine::Clip::Load(segment.GetAnimationClip(true, role1.bodyType));
    const auto received = engine::Clip::Load(segment.GetAnimationClip(false, role2.bodyType));
    (player1Wins ? _player1Controller : _player2Controller)->Play(performed, segment.vfxPrefab);
    (player1Wins ? _player2Controller : _player1Controller)->Play(received, segment.player2VfxPrefab);

    // A clip that did not load counts as 0. Clips of 1.2 and 1.5 seconds with a camera chain of 2
    // make a segment of 2 seconds.
    const float longerRole = std::max(performed ? performed->Length() : 0, received ? received->Length() : 0);
    CameraChain chain(segment.cameraClipsPlayer1, longerRole);
    _totalTimeAnimation = std::max(longerRole, chain.Length());
    _camera.Follow(std::move(chain), !player1Wins);

    // Restart always plays at _animSpeed, so a segment that should wait is paused only afterwards.
    Restart();
    if (!play) Pause();
}

void AnimationHandler::SetSegmentUsingStaffData(const AnimationSegment& segment, const player::StaffData* role1,
                                                const player::StaffData* role2, bool player1Wins, bool play,
                                                std::function<void()> onEnded) {
    if (!role1 || !role2) return;
    SetSegment(segment, {role1->staffBodyType, role1->staffGender}, {role2->staffBodyType, role2->staffGender},
               player1Wins, play, std::move(onEnded));
}

std::vector<std::string> AnimationHandler::ClipsOf(const AnimationSegment& segment,
                                                   std::initializer_list<player::StaffBodyType> bodyTypes) {
    std::vector<std::string> clips = segment.cameraClipsPlayer1;
    // Each body type adds two names, one per role: two camera clips and two body types give six.
    // Names may repeat, and a role without variations adds an empty one.
    for (const player::StaffBodyType bodyType : bodyTypes) {
        for (const bool performs : {true, false}) clips.push_back(segment.GetAnimationClip(performs, bodyType));
    }
    return clips;
}

void AnimationHandler::InvokeTimedEvent(std::function<void()> callback, float seconds) {
    if (seconds < 0) {
        // A callback added once the segment has ended runs only if Restart plays that segment
        // again; SetSegment discards it.
        _onSegmentEnded.push_back(std::move(callback));
    } else {
        engine::InvokeAfter(this, seconds, std::move(callback));
    }
}

engine::Wait AnimationHandler::WaitForAnimationEnd() const {
    // The QPointer ends the wait if the handler is destroyed first.
    return engine::Until([handler = QPointer(this)] { return !handler || handler->HasAnimationEnded(); });
}

void AnimationHandler::Restart() {
    _hasAnimationEnded = false;
    SetToNormalizedTime(0);
    Play();
}

void AnimationHandler::SetToNormalizedTime(float share) {
    _time = std::clamp(share, 0.0f, 1.0f) * _totalTimeAnimation;
}

void AnimationHandler::Update() {
    const float frameTime = engine::Time::DeltaTime();
    // _time is scaled by the playing speed and may run past the length, which is why AnimationTime
    // caps it.
    const float before = std::exchange(_time, _time + frameTime * _speed);
    PlayEventsBetween(before, _time);
    _camera.Show(_time, frameTime);
    // Without 3D drawing the clock, sounds, camera and segment end still go on. The stage time
    // takes the unscaled frame time, so the scenery keeps moving while a segment is paused.
    if (engine::Draws3D()) {
        _player1Controller->Show(_time, frameTime);
        _player2Controller->Show(_time, frameTime);
        _stageTime += frameTime;
        emit stageTimeChanged();
    }
    // Comes last, because an end callback may set a new segment and reset _time, while this
    // frame's events belong to the old one.
    if (!_hasAnimationEnded && _speed > 0 && _time >= _totalTimeAnimation) EndSegment();
}

void AnimationHandler::PlayEventsBetween(float from, float to) {
    // The start is included and the end is not, so successive frames never share an event: with
    // frames 0 to 0.1 and 0.1 to 0.2, a sound at 0.1 plays in the second only. While paused both
    // ends are equal and nothing is due.
    const auto isDue = [from, to](float time) { return from <= time && time < to; };
    for (const auto& sound : _segmentToPlay.sfxEvents) {
        if (isDue(sound.time) && !_muted) PlaySFX(sound);
    }
    for (const auto& shake : _segmentToPlay.cameraShakes) {
        if (isDue(shake.time)) _camera.Shaker().Shake(shake, _animSpeed);
    }
}

void AnimationHandler::PlaySFX(const SFXEvent& event) const {
    auto gender = player::StaffGender::None;
    if (event.RequestingPlayer == PlayerName::Player1) gender = _player1Gender;
    if (event.RequestingPlayer == PlayerName::Player2) gender = _player2Gender;

    const auto& tables = FightEffects::Packaged().Sounds;
    const auto table = tables.find(event.audioFX);
    // A sound without a table, or without a clip for this gender, is skipped silently.
    const std::string clip = table == tables.end() ? std::string() : table->second.GetClip(gender);
    if (!clip.empty()) shell::AudioManager::Instance()->PlaySFX(clip);
}

void AnimationHandler::EndSegment() {
    // Set before the callbacks run: one that sets a new segment clears the flag through Restart,
    // and setting it later would mark that segment as ended.
    _hasAnimationEnded = true;
    // A callback may set the next segment.
    for (const auto& callback : std::exchange(_onSegmentEnded, {})) callback();
}

void AnimationHandler::Rehearse(const QString& cardID, const QString& stage, const QString& performer,
                                const QString& partner) {
    // Stops an earlier rehearsal, whose loop would otherwise keep replacing the new segment.
    StopAllCoroutines();
    LoadStage(stage.toStdString());
    SetupFighters(performer.toStdString(), partner.toStdString());
    const CardData* card = CardData::GetCardData(cardID.toStdString());
    if (const auto* segment =
            card ? shell::GameConfig::AnimationsConfig().FindFightMove(card->AnimationID()) : nullptr) {
        StartCoroutine(Repeat(*segment));
    }
}

// Takes the segment by value, because the coroutine outlives the call that started it and a
// reference could dangle after the first wait.
engine::Routine AnimationHandler::Repeat(AnimationSegment segment) {
    for (;;) {
        SetSegment(segment, {}, {}, true);
        co_await WaitForAnimationEnd();
        co_await engine::Seconds(kPauseBetweenRehearsals);
    }
}

}  // namespace fight
