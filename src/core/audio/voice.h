#pragma once

#include <memory>
#include <utility>

#include "platform/audio/audio.h"

namespace Korvane::Gushmore {

/// A handle on the voice that plays a sound. An empty one, or one whose voice has gone on to another sound, does
/// nothing.
class Voice final {
 public:
  Voice() = default;
  /// The handle holds for as long as `turn` lives.
  Voice(VoiceId id, std::weak_ptr<const void> turn) : _id(id), _turn(std::move(turn)) {}

  explicit operator bool() const { return !_turn.expired(); }
  bool IsPlaying() const;
  void SetLooping(bool looping) const;
  void SetVolume(float volume) const;
  void Stop() const;

 private:
  VoiceId _id{};
  std::weak_ptr<const void> _turn;
};

}  // namespace Korvane::Gushmore
