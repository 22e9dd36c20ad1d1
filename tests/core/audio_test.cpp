/*
 * Checks how sounds share a limited number of voices, and how the sound and music switches behave.
 * The handle that PlaySound returns can outlive its hold on a voice, so the tests keep handles and
 * ask them later.
 */
#include "core/audio/audio_mixer_controller.h"
#include "core/audio/music_player.h"
#include "core/audio/play_sound.h"
#include "core/audio/sound_player.h"
#include "core/boot/context.h"
#include "engine/base/preferences.h"
#include "platform/platform.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

namespace {

class AudioTest : public GameTest {
 protected:
  AudioTest() { Start(); }
};

TEST_F(AudioTest, TheSixthSoundTakesTheOldestVoiceFromItsOwner) {
  std::vector<Voice> voices;
  for (int i = 0; i < 6; ++i) voices.push_back(PlaySound("casino_victory"));
  // The first handle has lost its voice to the sixth sound, so stopping it must not silence the
  // new owner.
  voices.front().Stop();

  EXPECT_FALSE(voices.front().IsPlaying());
  for (int i = 1; i < 6; ++i) EXPECT_TRUE(voices[i].IsPlaying()) << i;
}

TEST_F(AudioTest, ALoopKeepsItsVoiceWhileOthersAreFree) {
  const Voice loop = PlaySound("drop");
  loop.SetLooping(true);
  for (int i = 0; i < 6; ++i) {
    PlaySound("drop");
    Wait(0.2);
  }
  const Voice once = PlaySound("buy");
  EXPECT_TRUE(loop.IsPlaying());

  Context::SoundPlayer().StopLoops();
  EXPECT_FALSE(loop.IsPlaying());
  EXPECT_TRUE(once.IsPlaying());
}

TEST_F(AudioTest, TheSwitchAndTheVolumeOutlastARestart) {
  const Voice voice = PlaySound("buy");
  Context::SoundPlayer().SetSoundEnabled(false);
  EXPECT_FALSE(voice.IsPlaying());
  // Written straight to the preferences, so the volume reaches the mixer through the relaunch.
  Preferences::SetFloat(AudioMixerController::kSfxVolume, -80);

  Relaunch();
  Frames();
  EXPECT_FALSE(PlaySound("buy"));
  EXPECT_EQ(Platform::Audio().GroupVolume(AudioGroup::Sfx), -80);
  EXPECT_EQ(Platform::Audio().GroupVolume(AudioGroup::Music), 0);
}

TEST_F(AudioTest, MusicWaitsForItsSwitchAndAStoppedChannelStaysSilent) {
  MusicPlayer& player = Context::MusicPlayer();
  player.SetMusicEnabled(false);
  player.PlayMusic(MusicPlayer::Channel::Music, {"win"});
  player.PlayMusic(MusicPlayer::Channel::Ambient, {"water_splash"});
  player.StopChannel(MusicPlayer::Channel::Ambient);
  EXPECT_TRUE(Sounds().empty());

  // The request made while music was off is remembered and starts now; the ambient one was
  // withdrawn by StopChannel.
  player.SetMusicEnabled(true);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"win"});
}

}  // namespace

}  // namespace Korvane::Gushmore
