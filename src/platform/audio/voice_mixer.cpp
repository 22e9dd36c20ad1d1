/*
 * Keeps the state of numbered voices and mirrors it to the speaker when there is one, a voice's
 * index serving as its channel. A clip's length is worked out from its file size, and Update
 * counts that time down, so whether a voice plays is decided here and not asked of the speaker. A
 * change of volume or suspension goes through ApplyGains, which sends the gain of every voice
 * anew.
 */
#include "platform/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kSilentDecibels = -80;
constexpr std::size_t kHistoryLength = 256;

// The build records every clip as 16-bit mono at 44.1 kHz.
constexpr double kBytesPerSecond = 44100 * 2;

// NaN fails the comparison and becomes 0, like a negative volume.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0F) : 0; }

}  // namespace

VoiceMixer::VoiceMixer(std::filesystem::path soundsFolder, std::unique_ptr<Speaker> speaker)
    : _soundsFolder(std::move(soundsFolder)), _speaker(std::move(speaker)) {}

VoiceId VoiceMixer::CreateVoice() {
  _voices.emplace_back();
  return static_cast<VoiceId>(_voices.size() - 1);
}

void VoiceMixer::Play(VoiceId voice, std::string_view clip, AudioGroup group, float volume) {
  // Stopped even when the new clip turns out to be missing, as the old one would otherwise play
  // on.
  Stop(voice);
  At(voice) = {.clip = std::string(clip), .group = group, .volume = ClampVolume(volume)};
  _history.emplace_back(clip);
  if (_history.size() > kHistoryLength) _history.pop_front();
  if (HasClip(clip)) {
    Sound(voice);
  } else {
    Log::Warning("There is no sound \"{}\"", clip);
  }
}

void VoiceMixer::Stop(VoiceId voice) {
  At(voice).secondsLeft = 0;
  if (_speaker) _speaker->Stop(static_cast<int>(voice));
}

// Switching on may start the clip again from its beginning. Switching off only clears the flag,
// and Update ends the voice after the current pass.
void VoiceMixer::SetLooping(VoiceId voice, bool looping) {
  At(voice).looping = looping;
  // The speaker loops without a gap only if it is told so as the clip starts.
  if (looping && IsPlaying(voice) && !At(voice).speakerLoops) Sound(voice);
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
  At(voice).volume = ClampVolume(volume);
  ApplyGains();
}

void VoiceMixer::SetGroupVolume(AudioGroup group, float decibels) {
  _groupDecibels.at(static_cast<std::size_t>(group)) = decibels;
  ApplyGains();
}

void VoiceMixer::SetListenerVolume(float volume) {
  _listenerVolume = ClampVolume(volume);
  ApplyGains();
}

void VoiceMixer::SetSuspended(bool suspended) {
  _suspended = suspended;
  ApplyGains();
}

void VoiceMixer::Update(double seconds) {
  for (std::size_t index = 0; index < _voices.size(); ++index) {
    Voice& voice = _voices[index];
    if (voice.secondsLeft <= 0) continue;
    voice.secondsLeft -= seconds;
    if (voice.secondsLeft > 0) continue;
    if (voice.looping) {
      voice.secondsLeft = ClipSeconds(voice.clip);
    } else if (voice.speakerLoops) {
      // The speaker was told to loop and would go on without end.
      Stop(static_cast<VoiceId>(index));
    }
  }
}

std::filesystem::path VoiceMixer::ClipFile(std::string_view clip) const {
  return _soundsFolder / (std::string(clip) + ".wav");
}

double VoiceMixer::ClipSeconds(std::string_view clip) const {
  if (const auto known = _clipSeconds.find(clip); known != _clipSeconds.end()) return known->second;
  std::error_code missing;
  const auto bytes = static_cast<double>(std::filesystem::file_size(ClipFile(clip), missing));
  // A missing clip is remembered as 0 seconds, which HasClip takes for absent. A file of 88200
  // bytes counts as one second.
  return _clipSeconds[std::string(clip)] = missing ? 0 : bytes / kBytesPerSecond;
}

float VoiceMixer::Gain(const Voice& voice) const {
  float decibels = GroupVolume(AudioGroup::Master);
  // Decibels of the two groups add up: -20 and -20 make -40, a factor of 0.01.
  if (voice.group != AudioGroup::Master) decibels += GroupVolume(voice.group);
  // The cut is needed because -80 dB would still give a factor of 0.0001.
  if (_suspended || decibels <= kSilentDecibels) return 0;
  return ClampVolume(voice.volume * _listenerVolume * std::pow(10.0F, decibels / 20));
}

void VoiceMixer::Sound(VoiceId voice) {
  Voice& state = At(voice);
  state.secondsLeft = ClipSeconds(state.clip);
  state.speakerLoops = state.looping;
  if (_speaker) _speaker->Play(static_cast<int>(voice), ClipFile(state.clip), state.looping, Gain(state));
}

void VoiceMixer::ApplyGains() {
  if (!_speaker) return;
  for (std::size_t index = 0; index < _voices.size(); ++index) {
    _speaker->SetGain(static_cast<int>(index), Gain(_voices[index]));
  }
}

}  // namespace Korvane::Gushmore
