/*
 * Plays WAV files through SDL_mixer. OpenSpeaker starts the audio subsystem and then the device,
 * and makes a speaker only when both succeed, so the destructor may undo both. Each file is loaded
 * at its first use and kept until the speaker is destroyed.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <map>

#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

class SdlSpeaker final : public Speaker {
 public:
  ~SdlSpeaker() override {
    // Channels are halted first, since a chunk must not be freed while it is still playing.
    Mix_HaltChannel(-1);
    for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(int channel, const std::filesystem::path& file, bool looping, float gain) override {
    const auto [entry, isNew] = _chunks.try_emplace(file);
    // A failed load is kept as null, so the file is not tried again.
    if (isNew) entry->second = Mix_LoadWAV(file.c_str());
    if (entry->second == nullptr) return;
    // Channels grow on demand: channel 8 asks for 9.
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    SetGain(channel, gain);
    Mix_PlayChannel(channel, entry->second, looping ? -1 : 0);
  }

  void Stop(int channel) override {
    if (channel < Mix_AllocateChannels(-1)) Mix_HaltChannel(channel);
  }

  void SetGain(int channel, float gain) override {
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  }

 private:
  std::map<std::filesystem::path, Mix_Chunk*> _chunks;
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  constexpr int kSampleRate = 44100;
  constexpr int kBufferSamples = 1024;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) return std::make_unique<SdlSpeaker>();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("Playing without sound: there is no audio device");
  return nullptr;
}

}  // namespace Korvane::Gushmore
