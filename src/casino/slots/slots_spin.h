#pragma once

#include <array>

#include "casino/slots/slots_setup.h"
#include "casino/slots/slots_utils.h"

namespace Korvane::Gushmore {

/// One spin of the slots. Each reel starts anywhere and turns for a time of its own; the result is where they stop.
class SlotsSpin final {
 public:
  struct Reel {
    enum class State { Waiting, Turning, Stopped };

    /// The symbol next above the pay line, which is where a stopped reel slides to.
    int NearestPrize() const { return static_cast<int>(position) + 1; }

    State state = State::Waiting;
    /// The index of the symbol on the pay line, with a fraction between two.
    float position = 0;
    float duration = 0;
  };

  explicit SlotsSpin(const SlotsSetup& setup);
  static float RandomPosition(const SlotsSetup& setup);

  /// One frame.
  void Advance(float seconds);

  const Reel& GetReel(int index) const { return _reels.at(index); }
  bool IsOver() const;
  SlotsUtils::Results Results() const;

 private:
  const SlotsSetup& _setup;
  std::array<Reel, SlotsUtils::kReels> _reels;
  float _elapsed = 0;
  /// Each turning reel adds its share to this clock, so the last reel takes its time.
  float _curTime = 0;
};

}  // namespace Korvane::Gushmore
