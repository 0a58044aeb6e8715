/*
 * Sets up the sound sources and runs the effects, the ambience and the ducking of the music under
 * an effect. The two switches act on the volumes of the buses, in decibels, while fades and
 * ducking act on the volumes of single sources, from 0 to 1, so neither overwrites the other.
 * Volume changes over time go through Fade, which leaves a channel at most one fade of its own.
 * Waking applies the switches at once, and each successful load of a saved game applies them
 * again.
 */
#include "shell/audio/AudioManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "player/account/PlayerProfile.h"
#include "player/save/SaveDataManager.h"

namespace shell {
namespace {

// A share of a source's full volume, unlike the decibels of the buses.
constexpr float c_musicVolumeDuringSFX = 0.25f;
constexpr float c_blendSFXDuration = 0.25f;

}  // namespace

// Both music sources play into the Music bus, so one bus volume covers the two sides of a
// cross-fade.
AudioManager::AudioManager()
    : SaveOwner("AudioManager"),
      _config(engine::Assets::Read<AudioConfig>("AudioConfig")),
      _music{Channel{engine::SoundSource(engine::SoundBus::Music)},
             Channel{engine::SoundSource(engine::SoundBus::Music)}},
      _ambience{engine::SoundSource(engine::SoundBus::Ambience)},
      _effects(engine::SoundBus::Effects) {}

void AudioManager::Awake() {
    SetUpVolumes();
    std::vector<std::string> effects;
    // Gathers the clips of every effect into one list; music and ambience clips are not prepared
    // here.
    for (const auto& effect : _config.SFXList) std::ranges::copy(effect.clipsList, std::back_inserter(effects));
    engine::SoundOutput::Prepare(effects);
    engine::Button::OnAnyTapped.Subscribe(this, [this] { PlaySFX(AudioID::GenericButton); });
    player::SaveDataManager::Instance()->OnLoadSucceeded.Subscribe(this, &AudioManager::Init);
}

void AudioManager::Init() {
    // The switches are saved fields, so the buses are set again from the values held after the
    // load.
    SetUpVolumes();
    auto& onCurrencyModified = player::PlayerProfile::Instance()->OnCurrencyModified;
    onCurrencyModified.Unsubscribe(this);  // A saved game can be loaded more than once.
    onCurrencyModified.Subscribe(this, &AudioManager::PlayCurrencySFX);
}

void AudioManager::SetUpVolumes() {
    using engine::SoundBus, engine::SoundOutput;
    SoundOutput::SetBusVolume(SoundBus::Music, _musicEnabled ? _config.musicDecibels : SoundOutput::kSilence);
    SoundOutput::SetBusVolume(SoundBus::Effects, _sfxEnabled ? _config.effectsDecibels : SoundOutput::kSilence);
    SoundOutput::SetBusVolume(SoundBus::Ambience, _sfxEnabled ? _config.ambienceDecibels : SoundOutput::kSilence);
}

// The switch changes first, since both the bus volumes and the partial save work from the field.
void AudioManager::ManageMusic(bool state) {
    _musicEnabled = state;
    SetUpVolumes();
    PartialSave("_musicEnabled");
}

void AudioManager::ManageSFX(bool state) {
    _sfxEnabled = state;
    SetUpVolumes();
    PartialSave("_sfxEnabled");
}

// Mutes the sources and leaves buses and switches alone, so unmuting brings back the player's
// settings and nothing is saved. Both music sources are included because both can sound during a
// cross-fade.
void AudioManager::MuteAll(bool mute) {
    for (engine::SoundSource* source : {&_music[0].source, &_music[1].source, &_ambience.source, &_effects}) {
        source->SetMute(mute);
    }
}

void AudioManager::PlaySFX(AudioID id, bool mustLoop, bool opaqueMusic) {
    PlaySFX(_config.GetSFX(id), mustLoop, opaqueMusic);
}

// An empty clip, as drawn for an id that has none, ends the call before any sound or ducking.
void AudioManager::PlaySFX(const std::string& clip, bool mustLoop, bool opaqueMusic, bool multipleInstances) {
    if (clip.empty() || (!multipleInstances && _effects.Clip() == clip)) {
        return;
    }
    _effects.SetLoop(mustLoop);
    // A loop becomes the source's clip, which is what the check on multipleInstances compares
    // with; a one-shot is played without setting it.
    if (mustLoop) {
        _effects.SetClip(clip);
        _effects.Play();
    } else {
        _effects.PlayOneShot(clip);
    }
    if (opaqueMusic) {
        // Stops the ducking of an earlier effect, whose end would otherwise raise the music while
        // this one still plays.
        _ducking.Stop();
        _ducking = StartCoroutine(FadeAmbientAndMusic(engine::SoundOutput::ClipLength(clip)));
    }
}

float AudioManager::GetSFXDuration(AudioID id) const {
    return engine::SoundOutput::ClipLength(_config.GetSFX(id));
}

void AudioManager::PlayRandomRewardSfx() {
    // The upper bound is excluded: with the defaults 31 and 33 the draw gives 31 or 32.
    const int id = engine::Random::Range(_config.BottomRewardIndex, _config.TopRewardIndex);
    PlaySFX(static_cast<AudioID>(id), false, true);
}

void AudioManager::PlayCurrencySFX(player::ECurrencyType type, int previous, int current) {
    // Only spending sounds: soft currency going from 100 to 80 plays the effect, from 80 to 100
    // does not.
    if (current < previous && (type == player::ECurrencyType::eSoft || type == player::ECurrencyType::eHard)) {
        PlaySFX(AudioID::CurrencySpend);
    }
}

void AudioManager::PlayAmbientSFX(AudioID id) {
    const std::string clip = _config.GetAmbient(id);
    // Keeps a running ambience from starting over when its clip is drawn again.
    if (clip == _ambience.source.Clip()) {
        return;
    }
    _ambience.source.Stop();
    _ambience.source.SetClip(clip);
    _ambience.source.SetLoop(true);
    // An id without clips gets this far with an empty key, which ends the old ambience and starts
    // nothing.
    if (!clip.empty()) {
        _ambience.source.Play();
    }
}

engine::Tween AudioManager::FadeAmbientVolume(float targetVolume, float duration) {
    return Fade(_ambience, targetVolume, duration);
}

// Starts from the source's present volume, so a fade that cuts off another does not jump. The old
// fade is killed first, or both would write to the same source. Targets are clamped: 1.5 becomes
// 1.
engine::Tween AudioManager::Fade(Channel& channel, float volume, float seconds) {
    channel.fade.Kill();
    channel.fade = engine::TweenFloat(this, channel.source.Volume(), std::clamp(volume, 0.0f, 1.0f), seconds,
                                      [&source = channel.source](float value) { source.SetVolume(value); });
    return channel.fade.SetEase(engine::Ease::Linear);
}

engine::Routine AudioManager::FadeAmbientAndMusic(float duration) {
    Fade(_ambience, c_musicVolumeDuringSFX, c_blendSFXDuration);
    Fade(_music[_activeMusic], c_musicVolumeDuringSFX, c_blendSFXDuration);
    co_await engine::Seconds(duration);
    Fade(_ambience, 1, c_blendSFXDuration);
    // The active channel is looked up again after the wait, as a cross-fade may have changed it
    // meanwhile.
    Fade(_music[_activeMusic], 1, c_blendSFXDuration);
}

void PlaySFX(AudioID id, bool mustLoop, bool opaqueMusic) {
    AudioManager::Instance()->PlaySFX(id, mustLoop, opaqueMusic);
}

}  // namespace shell
