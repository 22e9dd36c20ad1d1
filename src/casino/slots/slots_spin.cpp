/*
 * Simulates the reels without drawing them: random starts and durations are set once, then each
 * frame moves the turning reels until all have stopped. The reels share one clock, so they affect
 * each other's stopping times.
 */
#include "casino/slots/slots_spin.h"

#include <algorithm>

#include "engine/base/random.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kStartInterval = 0.3F;
constexpr int kLowestStart = 8;

}  // namespace

SlotsSpin::SlotsSpin(const SlotsSetup& setup) : _setup(setup) {
  for (Reel& reel : _reels) {
    reel.position = RandomPosition(setup);
    reel.duration = Random::Range(0.9F, 1.1F) * setup.averageDuration;
  }
}

float SlotsSpin::RandomPosition(const SlotsSetup& setup) {
  return static_cast<float>(Random::Range(kLowestStart, 2 * static_cast<int>(setup.strip.size())));
}

void SlotsSpin::Advance(float seconds) {
  using enum Reel::State;
  for (int index = 0; index < SlotsUtils::kReels; ++index) {
    Reel& reel = _reels.at(index);
    // Reels start 0.3 seconds apart, so the third waits until 0.6 seconds have passed.
    if (reel.state == Stopped || _elapsed < kStartInterval * static_cast<float>(index)) continue;
    // Three turning reels run the clock at full rate, a lone one at a third: 0.3 seconds left on
    // the clock then take it 0.9 real seconds.
    if (reel.state == Turning) _curTime += seconds / SlotsUtils::kReels;
    reel.state = _curTime < reel.duration ? Turning : Stopped;
    if (reel.state == Stopped) continue;
    const float speed = _setup.startSpeed * _setup.turningSpeedChange.Evaluate(_curTime / _setup.averageDuration);
    reel.position += speed * seconds;
  }
  _elapsed += seconds;
}

bool SlotsSpin::IsOver() const {
  return std::ranges::count(_reels, Reel::State::Stopped, &Reel::state) == SlotsUtils::kReels;
}

SlotsUtils::Results SlotsSpin::Results() const {
  SlotsUtils::Results results{};
  std::ranges::transform(_reels, results.begin(),
                         [this](const Reel& reel) { return _setup.SymbolAt(reel.NearestPrize()); });
  return results;
}

}  // namespace Korvane::Gushmore
