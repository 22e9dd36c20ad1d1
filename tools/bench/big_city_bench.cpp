/*
 * Benchmarks a frame of the big city, once for each of its three strips, with the upgrades raised
 * to level 100 before the game starts.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "driver/driver.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "locations/city/city_balance.h"
#include "support/temp_folder.h"

namespace Korvane::Gushmore {
namespace {

void BuildEverything() {
  using enum CityUpgradeType;
  for (const auto type : {City, Boat, Farm}) CityBalance::SetSavedLevel(type, 100);
}

/// The logic and the draw list of a finished strip. It should stay within a millisecond.
void BigCityFrame(benchmark::State& state, const std::string& strip) {
  // Declared before the driver and so destroyed after it: the game's data folder outlives the
  // game.
  const TempFolder folder;
  DriverOptions options{.preset = "late", .prepare = BuildEverything};
  options.launch.dataFolder = folder / "game";
  Driver driver;
  driver.Launch(options);
  driver.BootInto("big_city");
  driver.Wait(1);
  driver.Tap(strip + "_tab");
  DrawList frame;
  // Only this loop is timed; launching, settling and switching to the strip come before it.
  for ([[maybe_unused]] auto pass : state) {
    driver.Frames();
    Engine::Draw(frame);
  }
  // Read after the timing has ended, so it costs the result nothing.
  state.counters["batches"] = static_cast<double>(frame.Batches().size());
  driver.Quit();
}

BENCHMARK_CAPTURE(BigCityFrame, city, "city")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BigCityFrame, villa, "villa")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BigCityFrame, farm, "farm")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korvane::Gushmore
