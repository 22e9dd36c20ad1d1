#include "core/audio/audio_mixer_controller.h"

#include "engine/base/preferences.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(AudioMixerController);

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
      return AudioGroup::Master;
  }
}

void AudioMixerController::Start() {
  SetMixerGroupVolume(MasterMixerGroup::MUSIC, Preferences::GetFloat(kMusicVolume));
  SetMixerGroupVolume(MasterMixerGroup::SFX, Preferences::GetFloat(kSfxVolume));
  SetMixerGroupVolume(MasterMixerGroup::SFXCONST, Preferences::GetFloat(kSfxVolume));
}

}  // namespace Korvane::Gushmore
