#pragma once

#include <string_view>
#include <vector>

#include "core/audio/master_mixer_group.h"
#include "core/audio/voice.h"
#include "core/boot/boot_service.h"

namespace Korvane::Gushmore {

/// Plays sound effects on a few voices, taking over the least recently used one when all are busy.
class SoundPlayer final : public BootService<SoundPlayer> {
 public:
  /// The voice is empty while sound is off. `core/audio/play_sound.h` has the everyday form.
  Voice PlaySound(std::string_view soundName, MasterMixerGroup group, float volume);
  void StopLoops();
  void StopPlayingSounds();

  bool IsSoundEnabled() const { return _soundEnabled; }
  void SetSoundEnabled(bool enabled);

 private:
  struct Source {
    VoiceId id;
    std::shared_ptr<const void> turn;
  };

  void Setup() override;

  bool _soundEnabled = true;
  /// Most recently used first.
  std::vector<Source> _sources;
};

}  // namespace Korvane::Gushmore
