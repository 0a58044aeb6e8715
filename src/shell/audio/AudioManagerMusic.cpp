/*
 * Starts, repeats, cross-fades and stops the music on two channels, of which _activeMusic is the
 * one that fades and ducking address. PlayMusic begins on the first channel, while each cross-fade
 * moves to the other one. Work still to come sits in _musicStart, _musicLoop and _volumeFade, and
 * StopMusic cancels all three, so that nothing left over from an old track touches the next.
 */
#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "shell/audio/AudioManager.h"

namespace shell {
namespace {

// Also the length of both halves of a cross-fade.
constexpr float c_secondsToFadeOutMusic = 1;
constexpr float c_secondsToChangeVolume = 1;
constexpr float c_chanceToPlayMusicOnStart = 0.25f;
constexpr float c_minRandomWaitDelay = 1;  // Between two plays.
constexpr float c_maxRandomWaitDelay = 5;
constexpr float c_minRandomDelayWaitDelay = 10;  // Before the first play.
constexpr float c_maxRandomDelayWaitDelay = 30;

}  // namespace

void AudioManager::PlayMusic(AudioID id, bool canInterruptCurrentMusic, bool canLoop, bool randomDelayBetweenLoops,
                             bool waitForInitialPlay) {
    _lastMusicRequested = id;
    const std::string clip = _config.GetMusic(id);
    engine::SoundSource& first = _music[0].source;
    if (clip.empty()) {
        spdlog::error("Couldn't find music for: {}", id);
        first.Stop();
        return;
    }
    // StopMusic clears the clips, so the same track can be started again after a stop.
    if (clip == first.Clip()) {
        spdlog::error("Trying to play song that is already playing: {}", id);
        return;
    }
    if (!canInterruptCurrentMusic && first.IsPlaying()) {
        spdlog::error("Trying to play music on top of non-interruptable song");
        return;
    }

    StopMusic();
    // Set a second time because StopMusic has just reset it to None.
    _lastMusicRequested = id;
    _activeMusic = 0;
    first.SetVolume(1);
    first.SetClip(clip);
    first.SetLoop(canLoop);
    // The draw is made only when a wait was asked for: 0.2 starts the music at once, 0.6 puts it
    // off by 10 to 30 seconds.
    if (!waitForInitialPlay || engine::Random::Value() <= c_chanceToPlayMusicOnStart) {
        StartFirstSource(randomDelayBetweenLoops);
    } else {
        _musicStart = StartCoroutine(DelayedStart(randomDelayBetweenLoops));
    }
}

void AudioManager::EnsureMusic(AudioID id) {
    if (id != _lastMusicRequested) {
        // Clears the first source's clip, without which PlayMusic would refuse an id that draws
        // the clip already held there.
        StopMusic();
        PlayMusic(id);
    }
}

void AudioManager::StartFirstSource(bool randomDelayBetweenLoops) {
    if (randomDelayBetweenLoops) {
        _musicLoop = StartCoroutine(LoopWithRandomDelays());
    } else {
        _music[0].source.Play();
    }
}

engine::Routine AudioManager::DelayedStart(bool randomDelayBetweenLoops) {
    co_await engine::Seconds(engine::Random::Range(c_minRandomDelayWaitDelay, c_maxRandomDelayWaitDelay));
    StartFirstSource(randomDelayBetweenLoops);
}

// Runs until its handle is stopped. A track of 60 seconds plays for 59, fades out during the last
// one, then rests for 1 to 5 seconds.
engine::Routine AudioManager::LoopWithRandomDelays() {
    engine::SoundSource& source = _music[0].source;
    // Overrides canLoop, since this coroutine does the repeating itself.
    source.SetLoop(false);
    while (true) {
        // The fade at the end of the previous round left the volume at 0.
        source.SetVolume(1);
        source.Play();
        co_await engine::Seconds(engine::SoundOutput::ClipLength(source.Clip()) - c_secondsToFadeOutMusic);
        co_await Fade(_music[0], 0, c_secondsToFadeOutMusic);
        source.Stop();
        co_await engine::Seconds(engine::Random::Range(c_minRandomWaitDelay, c_maxRandomWaitDelay));
    }
}

void AudioManager::PlayCrossFade(AudioID id, float delayBeforeCrossFade, float volumeMultiplier) {
    _lastMusicRequested = id;
    _volumeFade.Kill();  // Were it a fade to 0, its end would stop the new track.
    _musicStart.Stop();
    // The clip is drawn now, before the delay, and passed by value so that the coroutine owns the
    // key while it waits.
    _musicStart = StartCoroutine(CrossFade(_config.GetMusic(id), delayBeforeCrossFade, volumeMultiplier));
}

engine::Routine AudioManager::CrossFade(std::string clip, float delay, float volumeMultiplier) {
    if (delay > 0) {
        co_await engine::Seconds(delay);
    }
    // Stopped only after the delay, so the old track carries on until then. Left running, the loop
    // would set the first source back to full volume.
    _musicLoop.Stop();
    Fade(_music[_activeMusic], 0, c_secondsToFadeOutMusic);
    // Switches between 0 and 1; from here on ducking and volume changes reach the new track.
    _activeMusic = 1 - _activeMusic;
    engine::SoundSource& source = _music[_activeMusic].source;
    source.Stop();
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetVolume(0);
    // With an empty clip the old track still fades out, and silence follows.
    if (!clip.empty()) {
        source.Play();
    }
    Fade(_music[_activeMusic], volumeMultiplier, c_secondsToFadeOutMusic);
}

void AudioManager::StopMusic() {
    _lastMusicRequested = AudioID::None;
    _musicStart.Stop();
    _musicLoop.Stop();
    _volumeFade.Kill();
    // Fades are killed along with the sources, so none goes on changing the volume of a track
    // started afterwards.
    for (Channel& channel : _music) {
        channel.fade.Kill();
        channel.source.Stop();
        channel.source.SetClip({});
    }
}

void AudioManager::FadeMusicVolume(float targetVolume, float duration) {
    Channel& active = _music[_activeMusic];
    // An earlier fade to 0 would still stop the music at its end, even if this call raises the
    // volume again.
    _volumeFade.Kill();
    _volumeFade = Fade(active, targetVolume, duration).SetRealTime();
    active.fade = {};
    if (targetVolume == 0) {
        _volumeFade.OnComplete([this] { StopMusic(); });
    }
}

// The value is a target, not a factor on the present volume: 0.5 leads to half volume from
// wherever the source stands.
void AudioManager::ChangeMusicVolume(float volumeMultiplier) {
    Fade(_music[_activeMusic], volumeMultiplier, c_secondsToChangeVolume);
}

}  // namespace shell
