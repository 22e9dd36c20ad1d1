/*
 * Plays through the published SoundPlayer in the SFX group, or returns an empty Voice when none is
 * published.
 */
#include "core/audio/play_sound.h"

#include "core/audio/sound_player.h"
#include "core/boot/context.h"

namespace Korvane::Gushmore {

Voice PlaySound(std::string_view soundName, float volume) {
  const auto player = Context::Find<SoundPlayer>();
  return player ? player->PlaySound(soundName, MasterMixerGroup::SFX, volume) : Voice();
}

}  // namespace Korvane::Gushmore
