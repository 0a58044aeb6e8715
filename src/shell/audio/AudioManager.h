#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/sound/Sound.h"
#include "engine/tweens/Tween.h"
#include "player/save/SaveOwner.h"
#include "player/wallet/ECurrencyType.h"
#include "shell/audio/AudioConfig.h"
#include "tools/services/Singleton.h"

namespace shell {

/// Plays the game's music, ambience and effects, and keeps the player's two sound switches.
class AudioManager : public engine::Component, public tools::Singleton<AudioManager>, public player::SaveOwner {
    Q_OBJECT
    QML_ELEMENT

public:
    AudioManager();

    // Switches. The ambience follows the effects.
    bool IsMusicEnabled() const { return _musicEnabled; }
    bool IsSfxEnabled() const { return _sfxEnabled; }
    void ManageMusic(bool state);
    void ManageSFX(bool state);
    void MuteAll(bool mute);

    // Effects. `opaqueMusic` lowers the music and the ambience while the effect plays.
    void PlaySFX(AudioID id, bool mustLoop = false, bool opaqueMusic = false);
    /// Without `multipleInstances`, nothing happens when this is the looping clip.
    void PlaySFX(const std::string& clip, bool mustLoop = false, bool opaqueMusic = false,
                 bool multipleInstances = true);
    float GetSFXDuration(AudioID id) const;
    void PlayRandomRewardSfx();
    void PlayBackSound() { PlaySFX(AudioID::GenericButton); }

    // Ambience
    /// Does nothing for the clip that was started last, even after a stop.
    void PlayAmbientSFX(AudioID id);
    void StopAmbientSFX() { _ambience.source.Stop(); }
    engine::Tween FadeAmbientVolume(float targetVolume, float duration);

    // Music
    void PlayMusic(AudioID id, bool canInterruptCurrentMusic = true, bool canLoop = true,
                   bool randomDelayBetweenLoops = false, bool waitForInitialPlay = false);
    /// Starts the track afresh at full volume, unless it is the one requested last.
    void EnsureMusic(AudioID id);
    void PlayCrossFade(AudioID id, float delayBeforeCrossFade = 0, float volumeMultiplier = 1);
    void StopMusic();
    /// In real time. A fade to 0 ends by stopping the music.
    void FadeMusicVolume(float targetVolume, float duration);
    void ChangeMusicVolume(float volumeMultiplier);
    AudioID LastMusicRequested() const { return _lastMusicRequested; }
    void SetLastMusicRequested(AudioID id) { _lastMusicRequested = id; }

    const engine::SoundSource& ActiveMusicSource() const { return _music[_activeMusic].source; }
    const engine::SoundSource& AmbienceSource() const { return _ambience.source; }
    const engine::SoundSource& EffectsSource() const { return _effects; }

protected:
    void Awake() override;

private:
    /// A source and its running fade.
    struct Channel {
        engine::SoundSource source;
        engine::Tween fade;
    };

    void Init();
    void SetUpVolumes();
    void PlayCurrencySFX(player::ECurrencyType type, int previous, int current);
    engine::Tween Fade(Channel& channel, float volume, float seconds);
    engine::Routine FadeAmbientAndMusic(float duration);

    void StartFirstSource(bool randomDelayBetweenLoops);
    engine::Routine DelayedStart(bool randomDelayBetweenLoops);
    engine::Routine LoopWithRandomDelays();
    engine::Routine CrossFade(std::string clip, float delay, float volumeMultiplier);

    // clang-format off
    bool _musicEnabled = true;  SAVED(_musicEnabled);
    bool _sfxEnabled = true;    SAVED(_sfxEnabled);
    // clang-format on

    AudioConfig _config;
    std::array<Channel, 2> _music;  // Cross-fades use them in turn.
    Channel _ambience;
    engine::SoundSource _effects;
    size_t _activeMusic = 0;
    AudioID _lastMusicRequested = AudioID::None;
    engine::Tween _volumeFade;  // Apart from the channel's, so that ducking does not keep a fade to 0 from stopping.
    engine::RoutineHandle _ducking;
    engine::RoutineHandle _musicStart;  // The delayed start, or a cross-fade's delay.
    engine::RoutineHandle _musicLoop;
};

/// Short for `AudioManager::Instance()->PlaySFX`.
void PlaySFX(AudioID id, bool mustLoop = false, bool opaqueMusic = false);

}  // namespace shell
