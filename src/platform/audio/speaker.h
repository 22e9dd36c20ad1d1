#pragma once

#include <filesystem>
#include <memory>

namespace Korvane::Gushmore {

/// The sound card: numbered channels that play WAV files.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void Play(int channel, const std::filesystem::path& file, bool looping, float gain) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetGain(int channel, float gain) = 0;
};

/// The default sound card; none when the computer has none, which is not an error.
std::unique_ptr<Speaker> OpenSpeaker();

}  // namespace Korvane::Gushmore
