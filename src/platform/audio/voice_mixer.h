#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/speaker.h"

namespace Korvane::Gushmore {

/// Keeps the voices and the groups' volumes. It times the clips itself, so it behaves the same without a speaker.
class VoiceMixer final : public AudioDevice {
 public:
  /// `speaker` may be null.
  VoiceMixer(std::filesystem::path soundsFolder, std::unique_ptr<Speaker> speaker);

  VoiceId CreateVoice() override;
  void Play(VoiceId voice, std::string_view clip, AudioGroup group, float volume) override;
  void Stop(VoiceId voice) override;
  void SetLooping(VoiceId voice, bool looping) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override { return At(voice).secondsLeft > 0; }
  bool IsLooping(VoiceId voice) const override { return At(voice).looping; }
  bool HasClip(std::string_view clip) const override { return ClipSeconds(clip) > 0; }

  void SetGroupVolume(AudioGroup group, float decibels) override;
  float GroupVolume(AudioGroup group) const override { return _groupDecibels.at(static_cast<std::size_t>(group)); }
  void SetListenerVolume(float volume) override;
  float ListenerVolume() const override { return _listenerVolume; }

  void Update(double seconds);
  /// Silences a minimised game without touching its volumes.
  void SetSuspended(bool suspended);
  /// The names of the latest clips that were asked for, oldest first.
  const std::deque<std::string>& History() const { return _history; }

 private:
  struct Voice {
    std::string clip;
    AudioGroup group = AudioGroup::Master;
    float volume = 1;
    double secondsLeft = 0;
    bool looping = false;
    bool speakerLoops = false;
  };

  Voice& At(VoiceId voice) { return _voices.at(static_cast<std::size_t>(voice)); }
  const Voice& At(VoiceId voice) const { return _voices.at(static_cast<std::size_t>(voice)); }
  std::filesystem::path ClipFile(std::string_view clip) const;
  double ClipSeconds(std::string_view clip) const;
  float Gain(const Voice& voice) const;
  void Sound(VoiceId voice);
  void ApplyGains();

  std::filesystem::path _soundsFolder;
  std::unique_ptr<Speaker> _speaker;
  std::vector<Voice> _voices;
  std::array<float, 4> _groupDecibels{};
  float _listenerVolume = 1;
  bool _suspended = false;
  std::deque<std::string> _history;
  mutable std::map<std::string, double, std::less<>> _clipSeconds;
};

}  // namespace Korvane::Gushmore
