#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace Korvane::Gushmore {

/// What a monkey did and found.
struct MonkeyReport {
  std::int64_t inputs = 0;
  /// The scenes and dialogs that it saw.
  std::set<std::string> screens;
  /// Each distinct logged error and each screen that could not be left, with the inputs that led to it.
  std::vector<std::string> faults;
};

/// Plays a running game at random: taps, drags, keys, absences, clock jumps and restarts. The same seed plays the same.
class Monkey final {
 public:
  /// A hostile monkey also spoils some saved values before each of its restarts, which are more frequent.
  Monkey(Driver& driver, std::uint64_t seed, bool hostile = false);

  /// Makes so many more inputs. Those spent on checking that screens can be left are not counted.
  const MonkeyReport& Play(std::int64_t inputs);

 private:
  void MakeInput();
  void TapControl();
  void Hammer();
  void TapAnywhere();
  void TapWithTwoFingers();
  void Drag();
  void Scroll();
  void Shake();
  void Back();
  void Linger();
  void Travel();
  void GoAway();
  void JumpClock();
  void Restart();

  void CheckWayOut();
  bool IsFree() const;
  void TryToLeave(int attempt);

  int Below(std::size_t end) { return static_cast<int>(_chance() % end); }
  Vec2 AnyPixel();
  /// Prefers what has been tapped least, which leads into the corners of the game.
  std::optional<ReachableControl> ChooseControl();
  double ChooseJump();
  void Note(std::string input);
  void Observe();
  void Report(const std::string& fault);

  Driver& _driver;
  std::mt19937_64 _chance;
  bool _hostile;
  /// How far the jumps have taken the clock from where it would be, in seconds.
  double _drift = 0;
  std::map<std::string, int> _taps;
  std::deque<std::string> _lastInputs;
  std::set<std::string> _known;
  MonkeyReport _report;
};

}  // namespace Korvane::Gushmore
