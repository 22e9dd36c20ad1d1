#pragma once

#include <string_view>

namespace Korvane::Gushmore {

/// A group of the mixer. Every other group feeds `Master`.
enum class AudioGroup { Master, Sfx, SfxConst, Music };

/// Names one voice of the audio device.
enum class VoiceId : int {};

/// Voices that each play one clip at a time into a mixer group.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  /// Adds a voice that lasts as long as the device.
  virtual VoiceId CreateVoice() = 0;
  /// Cuts off what the voice plays and starts the clip, not looping. An unknown clip is silence.
  /// The volume is clamped to [0, 1].
  virtual void Play(VoiceId voice, std::string_view clip, AudioGroup group, float volume) = 0;
  /// Leaves the looping switch as it is.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetLooping(VoiceId voice, bool looping) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual bool IsLooping(VoiceId voice) const = 0;
  virtual bool HasClip(std::string_view clip) const = 0;

  /// 0 dB leaves the group as recorded; -80 dB is silence.
  virtual void SetGroupVolume(AudioGroup group, float decibels) = 0;
  virtual float GroupVolume(AudioGroup group) const = 0;
  /// Scales everything that is heard, from 0 to 1.
  virtual void SetListenerVolume(float volume) = 0;
  virtual float ListenerVolume() const = 0;
};

}  // namespace Korvane::Gushmore
