#pragma once

#include "core/audio/master_mixer_group.h"
#include "engine/scene/component.h"
#include "platform/audio/audio.h"

namespace Korvane::Gushmore {

/// Maps the game's mixer groups to the audio device and applies the saved volumes.
class AudioMixerController final : public Component {
 public:
  // Preference keys; the values are decibels.
  static constexpr const char* kMusicVolume = "music_volume";
  static constexpr const char* kSfxVolume = "sfx_volume";
  static constexpr float kFullVolume = 0;
  /// What the sound switch keeps when it is off.
  static constexpr float kSilence = -80;

  /// The volume kept under the key; one louder than full or quieter than silence is warned of and plays at full.
  static float SavedVolume(const char* key);
  static void SetMixerGroupVolume(MasterMixerGroup group, float decibels);
  static AudioGroup GetMixerGroup(MasterMixerGroup group);

 private:
  void Start() override;
};

}  // namespace Korvane::Gushmore
