/*
 * Keeps the forge's single job in the data helper, with no copy in memory. A start time of 0 means
 * that there is no job; otherwise the state follows from that time and the clock. StartCreatePart
 * saves the job, raises the constructor's count and broadcasts, ReportCompletion sets a flag so
 * that the end is announced once, and ClearState empties the job but leaves the counts.
 */
#include "progression/forge/forge_utils.h"

#include <algorithm>
#include <string>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/saved_count.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kStartTimeKey = "ForgeUtils.CREATE_DETAIL_START_TIME_PREF";
constexpr const char* kConstructorKey = "ForgeUtils.CREATE_DETAIL_CONSTRUCTOR_TYPE_PREF";
constexpr const char* kPartKey = "ForgeUtils.CREATE_DETAIL_PART_TYPE_PREF";
constexpr const char* kReportedKey = "ForgeUtils.CREATE_DETAIL_REPORTED_PREF";

// The type is part of the key, so each constructor has a count of its own.
std::string CountKey(ConstructorType type) { return Concat("ForgeUtils.CONSTRUCTOR_COUNT_PREF", type); }

// Stays true after the hour is over, until ReportCompletion has run.
bool HasUnreportedJob() {
  return ForgeUtils::GetForgeStartTime() != 0 && Context::DataHelper().GetLong(kReportedKey) == 0;
}

}  // namespace

ForgeDetailState ForgeUtils::GetState() {
  const Ticks start = GetForgeStartTime();
  Log::Info("ForgeUtils GetState() {}", start);
  if (start == 0) {
    Log::Info("ForgeUtils GetState() waiting");
    return ForgeDetailState::WAITING;
  }
  // At the exact end instant the job is complete. The sum saturates, so a huge saved start cannot
  // wrap round into the past and end the job at once.
  const bool isRunning = Clock::UtcTicks() < SaturatingAdd(start, kJobDuration);
  Log::Info("ForgeUtils GetState() {}", isRunning ? "in_progress" : "complete");
  return isRunning ? ForgeDetailState::IN_PROGRESS : ForgeDetailState::COMPLETED;
}

bool ForgeUtils::StartCreatePart(ConstructorType constructor, ConstructorPartType part) {
  // Keeps a running job, or a part not yet picked up, from being overwritten.
  if (GetState() != ForgeDetailState::WAITING) return false;
  SetForgeStartTime(Clock::UtcTicks());
  SetCurrentConstructorPart(constructor, part);
  Context::DataHelper().SetLong(kReportedKey, 0);
  AppendCreatedPartsCount(constructor, 1);
  // The whole job is saved before this, because ForgeController reads it back when it gets the
  // message.
  Messenger::Broadcast(MessengerKeys::FORGE_CREATION_STARTED,
                       Bundle().Set(MessengerKeys::PARENT_VALUE, constructor).Set(MessengerKeys::DETAIL_VALUE, part));
  Log::Info("ForgeUtils StartCreateDetail(utils) {}", GetForgeStartTime());
  return true;
}

void ForgeUtils::ReportCompletion() {
  if (!HasUnreportedJob()) return;
  // The flag is set before the message, so a listener that calls this method again sends nothing,
  // and GetCompletedCount already includes the job.
  Context::DataHelper().SetLong(kReportedKey, 1);
  Messenger::Broadcast(MessengerKeys::FORGE_CREATION_COMPLETED);
}

void ForgeUtils::ClearState() {
  Log::Info("ForgeUtils ClearState() {}", GetForgeStartTime());
  for (const char* key : {kStartTimeKey, kConstructorKey, kPartKey, kReportedKey})
    Context::DataHelper().SetLong(key, 0);
}

Ticks ForgeUtils::GetForgeStartTime() { return Context::DataHelper().GetLong(kStartTimeKey); }

void ForgeUtils::SetForgeStartTime(Ticks time) { Context::DataHelper().SetLong(kStartTimeKey, time); }

ForgeUtils::Job ForgeUtils::GetCurrentConstructorPart() {
  const AbstractDataHelper& store = Context::DataHelper();
  // A saved number that matches no enum value falls back to BRONZE or PART_00, each on its own.
  return {EnumFromNumber<ConstructorType>(store.GetLong(kConstructorKey)).value_or(ConstructorType::BRONZE),
          EnumFromNumber<ConstructorPartType>(store.GetLong(kPartKey)).value_or(ConstructorPartType::PART_00)};
}

void ForgeUtils::SetCurrentConstructorPart(ConstructorType constructor, ConstructorPartType part) {
  Context::DataHelper().SetLong(kConstructorKey, static_cast<int>(constructor));
  Context::DataHelper().SetLong(kPartKey, static_cast<int>(part));
}

std::int64_t ForgeUtils::GetForgeCreatedPartsCount(ConstructorType type) {
  // A damaged count reads as none made, and takes nothing from the parts made of the other constructors.
  return SavedCount::Get(Context::DataHelper(), CountKey(type));
}

void ForgeUtils::SetForgeCreatedPartsCount(ConstructorType type, std::int64_t count) {
  Context::DataHelper().SetLong(CountKey(type), count);
}

std::int64_t ForgeUtils::AppendCreatedPartsCount(ConstructorType type, std::int64_t count) {
  return SavedCount::Append(Context::DataHelper(), CountKey(type), count);
}

std::int64_t ForgeUtils::GetCompletedCount() {
  // The counters rise when a job starts, and the task would count that job again when it is reported.
  std::int64_t count = HasUnreportedJob() ? -1 : 0;
  // With counts of 3 and 2 and one job unreported, the sum is -1 + 3 + 2 = 4.
  for (const ConstructorType type : EnumValues<ConstructorType>())
    count = SaturatingAdd(count, GetForgeCreatedPartsCount(type));
  // If the counts read as 0 while a job is unreported, the sum is -1, which must not reach the
  // caller.
  return std::max<std::int64_t>(count, 0);
}

}  // namespace Korvane::Gushmore
