/*
 * Forwards each call to the audio device only while the handle's turn is alive.
 */
#include "core/audio/voice.h"

#include "platform/platform.h"

namespace Korvane::Gushmore {

bool Voice::IsPlaying() const { return *this && Platform::Audio().IsPlaying(_id); }

void Voice::SetLooping(bool looping) const {
  if (*this) Platform::Audio().SetLooping(_id, looping);
}

void Voice::SetVolume(float volume) const {
  if (*this) Platform::Audio().SetVolume(_id, volume);
}

void Voice::Stop() const {
  if (!*this) return;
  // SoundPlayer passes over a looping voice, so the flag has to go before the voice counts as
  // free.
  Platform::Audio().SetLooping(_id, false);
  Platform::Audio().Stop(_id);
}

}  // namespace Korvane::Gushmore
