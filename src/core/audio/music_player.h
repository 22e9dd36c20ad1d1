#pragma once

#include <map>
#include <string>

#include "core/boot/boot_service.h"
#include "platform/audio/audio.h"

namespace Korvane::Gushmore {

/// Loops one clip on each music channel.
class MusicPlayer final : public BootService<MusicPlayer> {
 public:
  enum class Channel { Music, Ambient };

  struct ChannelData {
    std::string musicName;
    float volume = 1;
  };

  /// While music is off the channel only remembers what to play.
  void PlayMusic(Channel channel, const ChannelData& data);
  void StopChannel(Channel channel);
  void StopMusic();

  bool IsMusicEnabled() const { return _musicEnabled; }
  void SetMusicEnabled(bool enabled);

 private:
  void Setup() override;
  void Sound(Channel channel) const;

  bool _musicEnabled = true;
  std::map<Channel, VoiceId> _sources;
  std::map<Channel, ChannelData> _channelData;
};

}  // namespace Korvane::Gushmore
