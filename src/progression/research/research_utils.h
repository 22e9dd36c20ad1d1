#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "progression/research/research.h"
#include "progression/research/research_state.h"

namespace Korvane::Gushmore {

/// The saved state of the laboratory's researches. Instants are UTC.
class ResearchUtils final {
 public:
  static constexpr Ticks kDuration = kTicksPerHour;

  static ResearchState GetAndUpdateState(ResearchType type);

  /// Whether the player owns the research's pump or barrel, by whatever road.
  static bool IsCompleted(const Research& research);
  /// Hands over the pump or barrel; sends `RESEARCH_COMPLETED` if it was not owned before.
  static void SetCompleted(ResearchType type, bool completed);

  /// 0 for a research that is not running.
  static Ticks GetResearchStartTime(ResearchType type);
  /// What is left of the hour; 0 once it has passed.
  static Ticks GetTimeLeft(ResearchType type);
  /// The hour has passed, and the completion is not recorded yet.
  static bool IsDue(ResearchType type);
  /// Both send `RESEARCH_STARTED`.
  static void StartResearch(ResearchType type);
  static void SetStartResearchTime(ResearchType type, Ticks startTime);
  static void ResetResearchStartTime(ResearchType type);

  /// The completion mark, which is what the research task counts.
  static bool IsCompleteMessageShown(ResearchType type);
  static void SetCompleteMessageShown(ResearchType type);
  static std::int64_t GetCompletedCount();
};

}  // namespace Korvane::Gushmore
