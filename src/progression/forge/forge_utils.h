#pragma once

#include <cstdint>

#include "engine/base/clock.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_type.h"
#include "progression/forge/forge_detail_state.h"

namespace Korvane::Gushmore {

/// The forge's one job, and how many jobs each constructor has had. Instants are UTC.
class ForgeUtils final {
 public:
  static constexpr Ticks kJobDuration = kTicksPerHour;

  /// The part that a job makes.
  struct Job {
    ConstructorType constructor;
    ConstructorPartType part;
  };

  static ForgeDetailState GetState();
  /// Starts a job and sends `FORGE_CREATION_STARTED`; false while another runs or waits to be picked up.
  static bool StartCreatePart(ConstructorType constructor, ConstructorPartType part);
  /// Sends `FORGE_CREATION_COMPLETED` for the present job, unless that was done before.
  static void ReportCompletion();
  /// Forgets the job, once its part has been picked up.
  static void ClearState();

  static Ticks GetForgeStartTime();
  static void SetForgeStartTime(Ticks time);
  static Job GetCurrentConstructorPart();
  static void SetCurrentConstructorPart(ConstructorType constructor, ConstructorPartType part);

  static std::int64_t GetForgeCreatedPartsCount(ConstructorType type);
  static void SetForgeCreatedPartsCount(ConstructorType type, std::int64_t count);
  static std::int64_t AppendCreatedPartsCount(ConstructorType type, std::int64_t count);
  /// The jobs of all constructors, less a present one whose completion has not been reported.
  static std::int64_t GetCompletedCount();
};

}  // namespace Korvane::Gushmore
