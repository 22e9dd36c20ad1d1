/*
 * Works out the state of a research from ownership of its pump or barrel and from two saved
 * instants per type, the start and the completion mark. Starting saves the current time,
 * completing hands over the item, and resetting puts the start back to 0. The mark is separate
 * from ownership: it tells whether a completion has been recorded, and the count of completions
 * rests on it.
 */
#include "progression/research/research_utils.h"

#include <algorithm>
#include <string>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/machines/machine_utils.h"
#include "progression/research/researches_container.h"

namespace Korvane::Gushmore {
namespace {

// The type is part of the key, so each research has its own entry. Changing either prefix would
// cut players off from what they have saved.
std::string StartTimeKey(ResearchType type) { return Concat("ResearchUtils.RESEARCH_START_TIME_", type); }
std::string MarkKey(ResearchType type) { return Concat("ResearchUtils.RESEARCH_MESSAGE_SHOWN_", type); }

}  // namespace

ResearchState ResearchUtils::GetAndUpdateState(ResearchType type) {
  // Ownership wins over a start time that is still saved. Past this check the elapsed time plays
  // no part: an item not owned 70 minutes after its start is still IN_RESEARCH until SetCompleted
  // is called. Nothing is written here.
  if (IsCompleted(ResearchesContainer::Get(type))) return ResearchState::COMPLETED;
  return GetResearchStartTime(type) > 0 ? ResearchState::IN_RESEARCH : ResearchState::UNLOCKED;
}

bool ResearchUtils::IsCompleted(const Research& research) {
  return research.machineType != MachineType::NONE
             ? MachineUtils::IsMachineOwned(research.machineType)
             : HomeContainerUtils::IsHomeContainerOwned(research.homeContainerType);
}

void ResearchUtils::SetCompleted(ResearchType type, bool completed) {
  const Research& research = ResearchesContainer::Get(type);
  // A repeated call changes nothing and sends no second message. Taking an item away is silent as
  // well.
  if (IsCompleted(research) == completed) return;
  if (research.machineType != MachineType::NONE) {
    MachineUtils::SetMachineOwned(research.machineType, completed);
  } else {
    HomeContainerUtils::SetHomeContainerOwned(research.homeContainerType, completed);
  }
  if (completed)
    Messenger::Broadcast(MessengerKeys::RESEARCH_COMPLETED, Bundle().Set(MessengerKeys::CHANGED_ITEM, type));
}

Ticks ResearchUtils::GetResearchStartTime(ResearchType type) {
  return Context::DataHelper().GetLong(StartTimeKey(type));
}

Ticks ResearchUtils::GetTimeLeft(ResearchType type) {
  // Started 40 minutes ago, a research has 20 left; after 70 minutes the difference is negative
  // and is raised to 0. A research that is not running also gives 0, which is why IsDue tests the
  // start too.
  const Ticks end = SaturatingAdd(GetResearchStartTime(type), kDuration);
  return std::max<Ticks>(SaturatingSubtract(end, Clock::UtcTicks()), 0);
}

bool ResearchUtils::IsDue(ResearchType type) {
  const Ticks start = GetResearchStartTime(type);
  // A progress reset takes the item away and leaves the mark, so only a mark made since the start counts.
  const bool isMarked = Context::DataHelper().GetLong(MarkKey(type)) > start;
  return start > 0 && !isMarked && GetTimeLeft(type) == 0;
}

void ResearchUtils::StartResearch(ResearchType type) { SetStartResearchTime(type, Clock::UtcTicks()); }

void ResearchUtils::SetStartResearchTime(ResearchType type, Ticks startTime) {
  Context::DataHelper().SetLong(StartTimeKey(type), startTime);
  Messenger::Broadcast(MessengerKeys::RESEARCH_STARTED,
                       Bundle().Set(MessengerKeys::CHANGED_ITEM, type).Set(MessengerKeys::TIME_VALUE, startTime));
}

void ResearchUtils::ResetResearchStartTime(ResearchType type) { Context::DataHelper().SetLong(StartTimeKey(type), 0); }

bool ResearchUtils::IsCompleteMessageShown(ResearchType type) {
  // Any mark counts here, even one older than the current start, unlike in IsDue.
  return Context::DataHelper().GetLong(MarkKey(type)) > 0;
}

void ResearchUtils::SetCompleteMessageShown(ResearchType type) {
  Context::DataHelper().SetLong(MarkKey(type), Clock::UtcTicks());
}

std::int64_t ResearchUtils::GetCompletedCount() {
  return std::ranges::count_if(ResearchesContainer::GetAll(), IsCompleteMessageShown, &Research::type);
}

}  // namespace Korvane::Gushmore
