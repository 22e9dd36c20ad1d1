/*
 * Plays each effect on one of a fixed set of voices and returns a Voice tied to that use. A reused
 * voice gets a new turn, which expires the handles to its earlier sound. PlaySound returns an
 * empty Voice until Setup has created the voices.
 */
#include "core/audio/sound_player.h"

#include <algorithm>

#include "core/audio/audio_mixer_controller.h"
#include "engine/base/preferences.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kEnabledKey = "SoundPlayer_enabled";
constexpr int kVoiceCount = 5;

}  // namespace

GUSHMORE_COMPONENT(SoundPlayer);

void SoundPlayer::Setup() {
  _soundEnabled = Preferences::GetSwitch(kEnabledKey, true);
  for (int i = 0; i < kVoiceCount; ++i) _sources.push_back({Platform::Audio().CreateVoice(), nullptr});
  OnComplete();
}

Voice SoundPlayer::PlaySound(std::string_view soundName, MasterMixerGroup group, float volume) {
  if (!_soundEnabled || _sources.empty()) return {};
  AudioDevice& audio = Platform::Audio();
  // The search leaves out the last voice, so when the others are busy it yields that one, the
  // least recently used. If C is the first free voice in A B C D E, the order becomes C A B D E.
  const auto source = std::find_if(_sources.begin(), _sources.end() - 1, [&audio](const Source& candidate) {
    return !audio.IsPlaying(candidate.id) && !audio.IsLooping(candidate.id);
  });
  std::rotate(_sources.begin(), source, source + 1);

  Source& taken = _sources.front();
  taken.turn = std::make_shared<char>();
  audio.Play(taken.id, soundName, AudioMixerController::GetMixerGroup(group), volume);
  return {taken.id, taken.turn};
}

void SoundPlayer::StopLoops() {
  for (const Source& source : _sources) {
    if (Platform::Audio().IsLooping(source.id)) Voice(source.id, source.turn).Stop();
  }
}

void SoundPlayer::StopPlayingSounds() {
  for (const Source& source : _sources) Voice(source.id, source.turn).Stop();
}

void SoundPlayer::SetSoundEnabled(bool enabled) {
  _soundEnabled = enabled;
  Preferences::SetInt(kEnabledKey, enabled ? 1 : 0);
  Preferences::Save();
  if (!enabled) StopPlayingSounds();
}

}  // namespace Korvane::Gushmore
