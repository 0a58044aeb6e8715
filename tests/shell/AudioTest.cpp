#include "ShellTest.h"
#include "player/account/PlayerProfile.h"
#include "shell/audio/AudioManager.h"

namespace shell {
namespace {

class AudioTest : public ShellTest {
protected:
    AudioManager& audio = *AudioManager::Instance();
};

TEST_F(AudioTest, EverySoundHasAClip) {
    for (const AudioID id : protocol::EnumValues<AudioID>()) {
        if (id > AudioID::SplashScreen) {
            EXPECT_GT(audio.GetSFXDuration(id), 0) << protocol::EnumName(id);
        } else if (id != AudioID::None) {
            audio.EnsureMusic(id);
            EXPECT_TRUE(audio.ActiveMusicSource().IsPlaying()) << protocol::EnumName(id);
        }
    }
}

TEST_F(AudioTest, AnEffectDucksTheMusicForItsLength) {
    audio.PlaySFX(AudioID::sRewardOpen, false, true);
    game.Wait(0.4);
    EXPECT_FLOAT_EQ(audio.ActiveMusicSource().Volume(), 0.25f);
    game.Wait(audio.GetSFXDuration(AudioID::sRewardOpen));
    EXPECT_FLOAT_EQ(audio.ActiveMusicSource().Volume(), 1);
}

TEST_F(AudioTest, CrossFadesAlternateAndAFadeToZeroStops) {
    for (const AudioID id : {AudioID::FightingMusic, AudioID::QTESorelMusic}) {
        const engine::SoundSource& old = audio.ActiveMusicSource();
        audio.PlayCrossFade(id, 0, 0.5f);
        game.Wait(1.1);
        EXPECT_EQ(old.Volume(), 0);
        EXPECT_EQ(audio.ActiveMusicSource().Clip(), protocol::EnumName(id));
        EXPECT_FLOAT_EQ(audio.ActiveMusicSource().Volume(), 0.5f);
    }
    audio.FadeMusicVolume(0, 0.5f);
    audio.PlaySFX(AudioID::sRewardOpen, false, true);
    game.Wait(0.6);
    EXPECT_FALSE(audio.ActiveMusicSource().IsPlaying());
    EXPECT_EQ(audio.LastMusicRequested(), AudioID::None);
}

TEST_F(AudioTest, ANewTrackIsNotStoppedByTheFadeOfTheLast) {
    audio.FadeMusicVolume(0, 0.5f);
    audio.PlayCrossFade(AudioID::FightingMusic);
    game.Wait(1);
    EXPECT_TRUE(audio.ActiveMusicSource().IsPlaying());
}

TEST_F(AudioTest, AskingForThePlayingTrackKeepsIt) {
    audio.PlayMusic(AudioID::VantorZelAmbient);
    EXPECT_THAT(game.Log().Take(), testing::ElementsAre(testing::HasSubstr("already playing: VantorZelAmbient")));
    EXPECT_TRUE(audio.ActiveMusicSource().IsPlaying());
}

}  // namespace
}  // namespace shell
