/*
 * Finds the piece of work that ends soonest at a location and shows its wait as a countdown,
 * coloured by how much of the wait remains. `WorkAt` picks the search for the location, and each
 * search reduces its jobs to one `Work`. `Refresh` takes the countdown's length and the colour
 * from that. An empty `Work` counts as no wait at all.
 */
#include "ui/statistics/researches_info.h"

#include <algorithm>
#include <optional>

#include "engine/base/clock.h"
#include "engine/base/numbers.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "extraction/ruby_places/diamond_extraction_utils.h"
#include "locations/mine/mine_utils.h"
#include "locations/table/location_utils.h"
#include "progression/forge/forge_utils.h"
#include "progression/research/research_utils.h"
#include "ui/statistics/statistics_colors.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kLongWait = 0.6F;
constexpr float kShortWait = 0.2F;

/// The soonest end among some pieces of work; without one nothing runs.
struct Work {
  // The soonest end wins and brings its own duration along. Of 10 minutes left out of 60 and 20
  // left out of 25, the first is kept, and its share is 0.17.
  void Consider(Ticks timeLeft, Ticks duration) {
    if (left && *left <= timeLeft) return;
    left = timeLeft;
    whole = duration;
  }

  // Work that is overdue has a negative time left, which counts as zero.
  Ticks Left() const { return std::max<Ticks>(left.value_or(0), 0); }
  // A zero `whole` gives 0 instead of a division by zero.
  float ShareLeft() const { return whole > 0 ? static_cast<float>(Left()) / static_cast<float>(whole) : 0; }

  std::optional<Ticks> left;
  Ticks whole = 0;
};

// One completed place ends the search with no wait, even while others are still working.
Work JungleWork() {
  Work work;
  for (const auto place :
       {DiamondExtractionPlace::WELL, DiamondExtractionPlace::TRAILER, DiamondExtractionPlace::PUMP}) {
    const DiamondExtractionPlaceState state = DiamondExtractionUtils::GetState(place);
    if (state == DiamondExtractionPlaceState::COMPLETED) return {};
    if (state == DiamondExtractionPlaceState::IN_PROGRESS)
      work.Consider(DiamondExtractionUtils::GetTimeToEnd(place), 0);
  }
  // The colour weighs the wait against the time that the last place has worked so far.
  work.whole = SaturatingSubtract(Clock::UtcTicks(),
                                  DiamondExtractionUtils::GetDiamondExtractionStart(DiamondExtractionPlace::PUMP));
  // If the nearest end is 2 hours away and the pump started 8 hours ago, the share is 0.25. It can
  // exceed 1 soon after a start, which still grades as a long wait.
  return work;
}

Work LaboratoryWork() {
  Work work;
  for (const ResearchType type : EnumValues<ResearchType>()) {
    if (type != ResearchType::NONE && ResearchUtils::GetAndUpdateState(type) == ResearchState::IN_RESEARCH)
      work.Consider(ResearchUtils::GetTimeLeft(type), ResearchUtils::kDuration);
  }
  return work;
}

Work MineWork() {
  Work work;
  for (const auto tool : {MineGameToolType::PICK, MineGameToolType::DYNAMITE, MineGameToolType::DYNAMITE_BIG}) {
    // A start of zero marks a tool that is not in production.
    const Ticks start = MineUtils::GetStartProductionTime(tool);
    const Ticks duration = MineUtils::GetMineToolResearchTime(tool);
    // Durations differ between tools, so the share is taken from the tool that ends first. The
    // saturating sums keep extreme times from overflowing.
    if (start != 0) work.Consider(SaturatingSubtract(SaturatingAdd(start, duration), Clock::UtcTicks()), duration);
  }
  return work;
}

Work ForgeWork() {
  if (ForgeUtils::GetState() != ForgeDetailState::IN_PROGRESS) return {};
  const Ticks end = SaturatingAdd(ForgeUtils::GetForgeStartTime(), ForgeUtils::kJobDuration);
  // May be negative once the job's time is up; `Left` clips it.
  return {SaturatingSubtract(end, Clock::UtcTicks()), ForgeUtils::kJobDuration};
}

Work WorkAt(LocationType location) {
  // clang-format off
  switch (location) {
    case LocationType::JUNGLE: return JungleWork();
    case LocationType::LABORATORY: return LaboratoryWork();
    case LocationType::MINE: return MineWork();
    case LocationType::FORGE: return ForgeWork();
    // Other locations have no timed work, so their clock starts at zero.
    default: return {};
  }
  // clang-format on
}

}  // namespace

GUSHMORE_COMPONENT(ResearchesInfo);

void ResearchesInfo::Declare(Fields& fields) { fields("type", _type)("icon", _icon)("timer", _timer); }

void ResearchesInfo::Refresh(const StatisticsColors& colors) {
  Text& text = *_timer->Get<Text>();
  // Returns before the countdown starts, so a location that opens later still gets its countdown
  // on the next call.
  if (!LocationUtils::IsOpened(_type)) {
    _icon->SetGreyscale(1);
    text.SetText(StatisticsColors::kClosedMark);
    text.SetColor(colors.gray);
    return;
  }
  const Work work = WorkAt(_type);
  // Started once, since the timer counts on by itself and a restart would reset it. With no work
  // its length is zero, which the timer treats as finished.
  if (!_started) _timer->StartCountdown(Clock::UtcTicks(), work.Left());
  _started = true;
  const float share = work.ShareLeft();
  // More than 0.6 of the wait left is red, more than 0.2 is yellow, and the rest, idle places
  // included, is green.
  text.SetColor(share > kLongWait ? colors.red : share > kShortWait ? colors.yellow : colors.green);
}

}  // namespace Korvane::Gushmore
