/*
 * Tests the audio manager against the running shell by starting sounds, moving game time on with
 * Wait or Until, and reading volume, clip and playing state from the sources. Most checks fall
 * shortly after a fade should have ended, so the waits are tied to the fade lengths passed in and
 * to the clip lengths. Ducking, cross-fades and stops are also overlapped, to show that a late
 * step of one does not undo another.
 */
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
        // The order of the enum matters: ids after SplashScreen are checked as effects with a
        // length, the others as music, with None left out.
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
    // The 0.4 seconds already waited plus the full clip length go past the end of the effect, so
    // the volume must be back at 1.
    game.Wait(audio.GetSFXDuration(AudioID::sRewardOpen));
    EXPECT_FLOAT_EQ(audio.ActiveMusicSource().Volume(), 1);
}

TEST_F(AudioTest, CrossFadesAlternateAndAFadeToZeroStops) {
    for (const AudioID id : {AudioID::FightingMusic, AudioID::QTESorelMusic}) {
        // Taken before the cross-fade, since the active source is a different one afterwards. The
        // second round starts from the source that the first faded in.
        const engine::SoundSource& old = audio.ActiveMusicSource();
        audio.PlayCrossFade(id, 0, 0.5f);
        game.Wait(1.1);
        EXPECT_EQ(old.Volume(), 0);
        EXPECT_EQ(audio.ActiveMusicSource().Clip(), protocol::EnumName(id));
        EXPECT_FLOAT_EQ(audio.ActiveMusicSource().Volume(), 0.5f);
    }
    audio.FadeMusicVolume(0, 0.5f);
    // Plays during the fade to zero, so the end of the ducking must not bring the music back.
    audio.PlaySFX(AudioID::sRewardOpen, false, true);
    game.Wait(0.6);
    EXPECT_FALSE(audio.ActiveMusicSource().IsPlaying());
    EXPECT_EQ(audio.LastMusicRequested(), AudioID::None);
}

TEST_F(AudioTest, ANewTrackIsNotStoppedByTheFadeOfTheLast) {
    // This fade would end at 0.5 seconds and stop the music. The new track starts before that, and
    // the check at one second comes after it.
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

TEST_F(AudioTest, AmbienceLoopsDucksAndStaysStoppedForTheSameClip) {
    const engine::SoundSource& ambience = audio.AmbienceSource();
    audio.PlayAmbientSFX(AudioID::SorelDoAmbient);
    audio.PlaySFX(AudioID::sRewardOpen, false, true);
    game.Wait(0.4);
    EXPECT_TRUE(ambience.IsPlaying() && ambience.Loop());
    EXPECT_FLOAT_EQ(ambience.Volume(), 0.25f);

    audio.StopAmbientSFX();
    // Asking for the stopped clip again leaves it silent; only a different clip starts the
    // ambience.
    audio.PlayAmbientSFX(AudioID::SorelDoAmbient);
    EXPECT_FALSE(ambience.IsPlaying());
    audio.PlayAmbientSFX(AudioID::VantorZelAmbient);
    EXPECT_TRUE(ambience.IsPlaying());
}

TEST_F(AudioTest, ATrackWithRandomDelaysFadesOutRestsAndComesBackUntilStopped) {
    const auto playing = [&] { return audio.ActiveMusicSource().IsPlaying(); };
    audio.PlayMusic(AudioID::SplashScreen, true, true, true, true);
    game.Until(playing, "the first play", 31);
    // Half a second before the clip ends the volume should be about half, from 0.35 to 0.65. One
    // more second goes past the end, into the rest.
    game.Wait(engine::SoundOutput::ClipLength("SplashScreen") - 0.5);
    EXPECT_NEAR(audio.ActiveMusicSource().Volume(), 0.5, 0.15);
    game.Wait(1);
    EXPECT_FALSE(playing());
    game.Until(playing, "the second play", 5);
    EXPECT_EQ(audio.ActiveMusicSource().Volume(), 1);

    audio.StopMusic();
    // Longer than the 5 seconds allowed for the second play, so a restart still pending would
    // show.
    game.Wait(6);
    EXPECT_FALSE(playing());
}

}  // namespace
}  // namespace shell
