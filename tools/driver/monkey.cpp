/*
 * Plays the game with random inputs and collects what goes wrong. Play repeats a cycle of making
 * one input and observing the result, and at regular intervals it also checks that the current
 * screen can be left. Random choices are drawn from one seeded generator, so the number and order
 * of draws are part of what makes a run repeatable. Recent inputs are kept in a short history that
 * is attached to each new fault.
 */
#include "driver/monkey.h"

#include <algorithm>
#include <array>
#include <utility>

#include "driver/spoiled_values.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/screen.h"
#include "locations/scene/travel.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::int64_t kInputsBetweenChecks = 200;
constexpr int kAttemptsToLeave = 300;
constexpr std::size_t kRememberedInputs = 12;
constexpr double kHour = 3600;
constexpr double kYear = 365 * 24 * kHour;

}  // namespace

Monkey::Monkey(Driver& driver, std::uint64_t seed, bool hostile) : _driver(driver), _chance(seed), _hostile(hostile) {}

const MonkeyReport& Monkey::Play(std::int64_t inputs) {
  for (; inputs > 0; --inputs) {
    MakeInput();
    Observe();
    // The counter lives in the report and not in this call, so the checks fall at 200, 400 and so
    // on even when the play is split over several calls.
    if (++_report.inputs % kInputsBetweenChecks == 0) CheckWayOut();
  }
  return _report;
}

void Monkey::MakeInput() {
  // Weights out of 1000. They add up to 439, or 450 for a hostile monkey, and the remaining 561 or
  // 550 go to TapControl. Raising a weight therefore takes from plain taps, and the sum must stay
  // below 1000 to leave any.
  const std::pair<int, void (Monkey::*)()> perThousand[] = {
      {_hostile ? 15 : 4, &Monkey::Restart},
      {8, &Monkey::JumpClock},
      {12, &Monkey::GoAway},
      {10, &Monkey::Shake},
      {15, &Monkey::Scroll},
      {15, &Monkey::Linger},
      {25, &Monkey::Travel},
      {20, &Monkey::Hammer},
      {40, &Monkey::TapWithTwoFingers},
      {50, &Monkey::Back},
      {110, &Monkey::Drag},
      {130, &Monkey::TapAnywhere},
  };
  int draw = Below(1000);
  // Subtracts the weights in turn until the draw falls below zero. A draw of 10 in ordinary play
  // becomes 6 after Restart and -2 after JumpClock, which is chosen. A draw of 439 ends at 0,
  // matches nothing and so becomes a TapControl.
  const auto* const chosen =
      std::ranges::find_if(perThousand, [&](const auto& kind) { return (draw -= kind.first) < 0; });
  try {
    (this->*(chosen != std::end(perThousand) ? chosen->second : &Monkey::TapControl))();
    // A third of the inputs are followed by 0 to 19 extra frames, so the next input may come at
    // once or in the middle of an animation.
    if (Below(3) == 0) _driver.Frames(Below(20));
  } catch (const DriverError&) {
    // Declining the terms and confirming the exit both end the game, at any point of an input.
    if (_driver.IsRunning()) throw;
  }
}

void Monkey::TapControl() {
  const auto control = ChooseControl();
  // With nothing to tap, time still moves on, which lets a transition finish.
  if (!control) return _driver.Frames(10);
  Note("tap " + control->path);
  _driver.Tap(control->at);
}

void Monkey::Hammer() {
  const auto control = ChooseControl();
  if (!control) return;
  Note("hammer " + control->path);
  // Sends 2 to 11 taps to the position found at the start, even if the first of them moves or
  // removes the control.
  for (int taps = 2 + Below(10); taps > 0; --taps) _driver.Tap(control->at);
}

void Monkey::TapAnywhere() {
  const Vec2 pixel = AnyPixel();
  Note(Format("tap {} {}", pixel.x, pixel.y));
  _driver.Tap(pixel);
}

void Monkey::TapWithTwoFingers() {
  const auto first = ChooseControl();
  const auto second = ChooseControl();
  if (!first || !second) return;
  Note(Format("hold {} and tap {}", first->path, second->path));
  // The second finger goes down and up while the first is still held, so the two touches overlap.
  // Both draws may give the same control.
  _driver.Down(first->at, 0);
  _driver.Down(second->at, 1);
  _driver.Up(1);
  _driver.Up(0);
}

void Monkey::Drag() {
  // About half of the drags start on a control, the others at any pixel, as do those that find no
  // control.
  const auto control = Below(2) == 0 ? ChooseControl() : std::nullopt;
  const Vec2 from = control ? control->at : AnyPixel();
  const Vec2 to = AnyPixel();
  Note(Format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
  _driver.Drag(from, to, 0.02 * (1 + Below(8)));
}

void Monkey::Scroll() {
  Note("wheel");
  // Drawn in a statement of its own because C++ does not fix the order in which arguments are
  // evaluated, and another order would change what a seed plays.
  const Vec2 pixel = AnyPixel();
  _driver.Wheel(pixel, static_cast<float>(Below(41) - 20));
}

void Monkey::Shake() {
  Note("shake");
  _driver.Shake();
}

void Monkey::Back() {
  Note("back");
  _driver.Back();
}

void Monkey::Linger() {
  const int seconds = 1 + Below(5);
  Note(Concat("wait ", seconds));
  _driver.Wait(seconds);
}

// Random drags seldom reach the far ends of the map.
void Monkey::Travel() {
  if (!_driver.CanTap("mapButton")) return TapControl();
  std::vector<LocationType> open;
  for (const Location& location : LocationsContainer::GetAll()) {
    if (LocationUtils::IsOpened(location)) open.push_back(location.type);
  }
  // Below takes a remainder, so it must not be given an empty range.
  if (open.empty()) return;
  const LocationType place = open[Below(open.size())];
  Note(Concat("travel ", place));
  TravelTo(place);
  _driver.Frames();
}

void Monkey::GoAway() {
  const double seconds = ChooseJump();
  Note(Concat("away ", seconds));
  _driver.Away(seconds);
}

void Monkey::JumpClock() {
  const double seconds = ChooseJump();
  Note(Concat("skip ", seconds));
  _driver.Skip(seconds);
}

void Monkey::Restart() {
  const double seconds = ChooseJump();
  std::vector<std::string> spoiled;
  // The saved files are altered only between quitting and relaunching, when no running game holds
  // or overwrites them. The clock jump is chosen before that and applied by the relaunch.
  _driver.Quit();
  if (_hostile) spoiled = SpoilSavedValues(_driver.DataFolder(), _chance);
  Note(Format("restart after {} {}", seconds, Join(spoiled, " ")));
  _driver.Relaunch(seconds);
}

void Monkey::CheckWayOut() {
  // Makes up to 300 attempts, numbered 0 to 299. If the screen is still not free after them, that
  // is reported as a fault and the game is relaunched so that play can go on.
  for (int attempt = 0; !IsFree(); ++attempt) {
    if (attempt == kAttemptsToLeave) {
      Report(Format("no way out of {} [{}]", _driver.SceneName(), Join(_driver.Dialogs(), ", ")));
      return _driver.Relaunch();
    }
    try {
      TryToLeave(attempt);
    } catch (const DriverError&) {
      // An attempt may end the game, which is accepted here as in MakeInput; Observe then starts
      // it again. An error in a game still running is passed on.
      if (_driver.IsRunning()) throw;
    }
    Observe();
  }
}

// The tutorial keeps the player off the map, so home with something to do counts as well.
bool Monkey::IsFree() const {
  const std::string scene = _driver.SceneName();
  return (scene == "home" || scene == "map") && _driver.Dialogs().empty() && !Inspector::Controls().empty();
}

// First as a player who wants out, then as one who tries everything.
void Monkey::TryToLeave(int attempt) {
  // Listed by preference: the first one that can be tapped is used.
  const std::array<const char*, 3> exits{"close", "mapButton", "transferButton"};
  const auto exit = std::ranges::find_if(exits, [this](const char* name) { return _driver.CanTap(name); });
  // Every fourth attempt ignores a visible exit, in case tapping it leads nowhere. Attempts 0, 1
  // and 2 tap it, while attempt 3 is odd and so taps some control instead.
  if (exit != exits.end() && attempt % 4 != 3) {
    Note(Concat("tap ", *exit));
    _driver.Tap(*exit);
  } else if (attempt % 2 == 0) {
    Back();
  } else {
    TapControl();
    // From attempt 77 on, the odd attempts that get here tap two controls in a row without the
    // wait between them, which reaches states that single taps do not.
    if (attempt > kAttemptsToLeave / 4) TapControl();
  }
  _driver.Wait(0.4);
}

Vec2 Monkey::AnyPixel() {
  const Vec2 size = Screen::PixelSize();
  // Braces evaluate from left to right, so x is drawn before y in every build.
  return {static_cast<float>(Below(Saturate(size.x))), static_cast<float>(Below(Saturate(size.y)))};
}

std::optional<ReachableControl> Monkey::ChooseControl() {
  const std::vector<ReachableControl> controls = Inspector::Controls();
  if (controls.empty()) return std::nullopt;
  const ReachableControl* chosen = &controls[Below(controls.size())];
  // Compares the first pick with up to three more random ones and keeps the less tapped; a tie
  // keeps the current choice. With counts 5, 2 and 2 the second wins and the third does not
  // replace it. A path not seen before counts as 0.
  for (int rivals = Below(4); rivals > 0; --rivals) {
    const ReachableControl& rival = controls[Below(controls.size())];
    if (_taps[rival.path] < _taps[chosen->path]) chosen = &rival;
  }
  ++_taps[chosen->path];
  return *chosen;
}

// The clock keeps coming back, or a game started during an event would hardly be played in it.
double Monkey::ChooseJump() {
  // Once the drift exceeds 100 hours either way, half of the calls undo it exactly: a drift of
  // 400000 seconds returns -400000 and leaves 0.
  if (std::abs(_drift) > 100 * kHour && Below(2) == 0) return -std::exchange(_drift, 0);
  constexpr std::array kLongest{10.0, 600.0, 600.0, 3 * kHour, 3 * kHour, 48 * kHour, kYear, 20 * kYear};
  const double longest = kLongest[Below(kLongest.size())];
  // A limit of 10 gives 1 to 10 seconds, never 0. One jump in five goes backwards, or one in two
  // when the limit is a year or more.
  const double length = 1 + Below(Saturate(longest));
  const double seconds = Below(longest < kYear ? 5 : 2) == 0 ? -length : length;
  _drift += seconds;
  return seconds;
}

void Monkey::Note(std::string input) {
  Log::Info("Monkey: {}", input);
  _lastInputs.push_back(std::move(input));
  if (_lastInputs.size() > kRememberedInputs) _lastInputs.pop_front();
}

void Monkey::Observe() {
  // Has to come first, since the scene and dialogs are read from a running game.
  if (!_driver.IsRunning()) _driver.Relaunch();
  _report.screens.insert(_driver.SceneName());
  for (const std::string& dialog : _driver.Dialogs()) _report.screens.insert(dialog);
  for (const std::string& error : Log::TakeErrors()) Report(error);
}

void Monkey::Report(const std::string& fault) {
  // Compares the bare text, before the input number and history are added, so the same error met
  // again later is not listed twice.
  if (!_known.insert(fault).second) return;
  _report.faults.push_back(Format("{}\n  at input {} in {}, after: {}", fault, _report.inputs, _driver.SceneName(),
                                  Join({_lastInputs.begin(), _lastInputs.end()}, "; ")));
}

}  // namespace Korvane::Gushmore
