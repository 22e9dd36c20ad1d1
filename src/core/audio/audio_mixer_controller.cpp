/*
 * Connects saved volume settings to the audio device's mixer groups. Start reads each volume
 * through SavedVolume and applies it through SetMixerGroupVolume, which translates the group
 * first.
 */
#include "core/audio/audio_mixer_controller.h"

#include "engine/base/preferences.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(AudioMixerController);

float AudioMixerController::SavedVolume(const char* key) {
  return Preferences::GetFloat(key, kFullVolume, kSilence, kFullVolume);
}

void AudioMixerController::SetMixerGroupVolume(MasterMixerGroup group, float decibels) {
  Platform::Audio().SetGroupVolume(GetMixerGroup(group), decibels);
}

AudioGroup AudioMixerController::GetMixerGroup(MasterMixerGroup group) {
  switch (group) {
    case MasterMixerGroup::SFX:
      return AudioGroup::Sfx;
    case MasterMixerGroup::SFXCONST:
      return AudioGroup::SfxConst;
    case MasterMixerGroup::MUSIC:
      return AudioGroup::Music;
    default:
      // A group without a case of its own falls back to Master, so setting its volume affects the
      // master group.
      return AudioGroup::Master;
  }
}

void AudioMixerController::Start() {
  SetMixerGroupVolume(MasterMixerGroup::MUSIC, SavedVolume(kMusicVolume));
  SetMixerGroupVolume(MasterMixerGroup::SFX, SavedVolume(kSfxVolume));
  // Both effect groups read the same key, so one setting governs them together.
  SetMixerGroupVolume(MasterMixerGroup::SFXCONST, SavedVolume(kSfxVolume));
}

}  // namespace Korvane::Gushmore
