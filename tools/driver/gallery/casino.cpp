/*
 * Registers the casino's pictures, each described by the controls to tap in turn and a last wait.
 * The table at the end is the whole script: a control that cannot be reached makes Tap throw,
 * which the gallery reports as a fault of that picture.
 */
#include "driver/gallery.h"

namespace Korvane::Gushmore {
namespace {

// The pause comes before each tap, to give what the previous tap opened time to become reachable.
// The eight taps of "roulette" thus take 2.4 seconds in pauses alone.
void TapInTurn(Driver& driver, const std::vector<std::string>& controls) {
  for (const std::string& control : controls) {
    driver.Wait(0.3);
    driver.Tap(control);
  }
}

/// A picture of the casino after these taps and this wait.
bool AddTaps(const std::string& name, const std::vector<std::string>& controls, double seconds = 0) {
  // Captured by copy, since the step runs long after AddTaps has returned.
  const auto open = [controls, seconds](Driver& driver) {
    TapInTurn(driver, controls);
    driver.Wait(seconds);
  };
  return Gallery::Add({.name = "casino_" + name, .scene = "casino", .open = open});
}

// The array is not read; filling it registers the entries in this order. The seconds come on top
// of the gallery's own waits, so "robot" is shot 1.5 + 2.5 + 1.5 = 5.5 seconds after the scene was
// entered.
[[maybe_unused]] const bool kAdded[] = {
    AddTaps("robot", {}, 2.5),
    AddTaps("tickets", {"ticketMachine"}),
    AddTaps("exchange", {"cashier", "max"}),
    AddTaps("entry", {"rouletteTable"}),
    AddTaps("bet", {"rouletteTable", "positive", "red", "plus"}),
    AddTaps("roulette", {"rouletteTable", "positive", "red", "confirm", "number7", "plus", "confirm", "start"}, 3),
    AddTaps("roulette_win",
            {"rouletteTable", "positive", "red", "confirm", "blue", "confirm", "yellow", "confirm", "number0",
             "confirm", "start"},
            7.6),
    AddTaps("slots", {"slotMachine", "positive", "start", "plus", "confirm"}),
    AddTaps("slots_result", {"slotMachine", "positive", "start", "confirm", "start"}, 4.5),
    AddTaps("bugs", {"bugTable", "positive", "betOn1", "plus", "confirm", "start"}, 3),
    AddTaps("leave", {"bugTable", "positive", "close"}),
};

}  // namespace
}  // namespace Korvane::Gushmore
