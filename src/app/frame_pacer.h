#pragma once

namespace Korvane::Gushmore {

/// Turns the uneven time between a display's refreshes into whole frames of logic, sixty to the second.
class FramePacer final {
 public:
  /// How many frames are due now that this much more time has passed.
  int Advance(double seconds);
  double SecondsToNextFrame() const;

 private:
  /// In frames. Starting halfway keeps the jitter of a 60 Hz display from giving now no frame, now two.
  double _owed = 0.5;
};

}  // namespace Korvane::Gushmore
