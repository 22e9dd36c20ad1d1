/*
 * Keeps one voice per music channel in step with two pieces of state: the saved on/off switch and
 * the clip remembered for that channel. The public calls change this state and then let Sound
 * apply it to the device. Setup has to run first, because it creates the voices.
 */
#include "core/audio/music_player.h"

#include "engine/base/preferences.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kEnabledKey = "MusicPlayer_enabled";
constexpr MusicPlayer::Channel kChannels[] = {MusicPlayer::Channel::Music, MusicPlayer::Channel::Ambient};

}  // namespace

GUSHMORE_COMPONENT(MusicPlayer);

void MusicPlayer::Setup() {
  _musicEnabled = Preferences::GetSwitch(kEnabledKey, true);
  for (const Channel channel : kChannels) _sources[channel] = Platform::Audio().CreateVoice();
  OnComplete();
}

void MusicPlayer::PlayMusic(Channel channel, const ChannelData& data) {
  _channelData[channel] = data;
  Sound(channel);
}

void MusicPlayer::StopChannel(Channel channel) {
  _channelData.erase(channel);
  Sound(channel);
}

void MusicPlayer::StopMusic() {
  for (const Channel channel : kChannels) StopChannel(channel);
}

void MusicPlayer::SetMusicEnabled(bool enabled) {
  _musicEnabled = enabled;
  Preferences::SetInt(kEnabledKey, enabled ? 1 : 0);
  Preferences::Save();
  // The remembered clips survive switching off, so switching on starts them again.
  for (const Channel channel : kChannels) Sound(channel);
}

void MusicPlayer::Sound(Channel channel) const {
  AudioDevice& audio = Platform::Audio();
  // Throws std::out_of_range before Setup, when the channel has no voice yet.
  const VoiceId voice = _sources.at(channel);
  const auto data = _channelData.find(channel);
  if (!_musicEnabled || data == _channelData.end()) return audio.Stop(voice);
  audio.Play(voice, data->second.musicName, AudioGroup::Music, data->second.volume);
  audio.SetLooping(voice, true);
}

}  // namespace Korvane::Gushmore
