/*
 * Keeps each container's filling and start time in the saved game, and derives its rate and volume
 * from the upgrades bought for its location. Changes to a filling go through
 * `ChangeContainerProductsCount`, which limits, saves, stamps the time and broadcasts, in that
 * order. Rates and volumes are plain sums; the home barrel's factors are separate, and callers
 * multiply them in.
 */
#include "extraction/containers/container_utils.h"

#include <algorithm>

#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "extraction/containers/home_container_utils.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/locations_container.h"

namespace Korvane::Gushmore {
namespace {

// The type's name ends the key, so renaming a member would cut it off from its saved filling.
std::string FillingKey(ContainerType type) { return Concat("ContainerUtils.CONTAINER_FILLING_", type); }
std::string StartTimeKey(ContainerType type) { return Concat("ContainerUtils.CONTAINER_START_TIME_", type); }

LocationUpgradeCounts BoughtUpgrades(ContainerType type) {
  const Location* location = LocationsContainer::Get(type);
  // A type without a location counts as having no upgrades, so its rate and volume sum to 0.
  return location != nullptr ? LocationUpgradeUtils::GetPurchasesCount(*location) : LocationUpgradeCounts();
}

}  // namespace

std::int64_t ContainerUtils::GetContainerFilling(ContainerType type) {
  // A damaged filling below 0 holds nothing, and must take no oil from the wallet when it is collected.
  return std::max<std::int64_t>(Context::DataHelper().GetLong(FillingKey(type)), 0);
}

std::int64_t ContainerUtils::ChangeContainerProductsCount(ContainerType type, std::int64_t changeCount,
                                                          std::int64_t volume) {
  // A damaged filling fills from empty, so that the first oil into it is kept.
  const std::int64_t filling = GetContainerFilling(type);
  const std::int64_t wanted = SaturatingAdd(filling, changeCount);
  // With 90 held and a volume of 100, adding 20 gives 100 and taking 200 gives 0. A filling above
  // the volume, such as 150 of 100, is cut to 100 even by a change of 0.
  const std::int64_t updated = wanted < 0 ? 0 : std::min(wanted, volume);
  // A full container leaves here on each tick, with no write, no message and its start time
  // unmoved.
  if (updated == filling) return filling;

  Context::DataHelper().SetLong(FillingKey(type), updated);
  // A game that is killed saves no leave time, and must not be paid again for the time that is in this filling.
  SetContainerStartTime(type, Clock::UtcTicks());
  // Listeners get the change that really happened: 10, not 20, when 90 grows to a limit of 100.
  const std::int64_t change = SaturatingSubtract(updated, filling);
  Messenger::Broadcast(MessengerKeys::CONTAINER_FILLING_CHANGED, Bundle()
                                                                     .Set(MessengerKeys::CHANGED_ITEM, type)
                                                                     .Set(MessengerKeys::CHANGE_VALUE, change)
                                                                     .Set(MessengerKeys::ITEM_VOLUME, volume)
                                                                     .Set(MessengerKeys::UPDATED_VALUE, updated));
  return updated;
}

Ticks ContainerUtils::GetContainerStartTime(ContainerType type) {
  return Context::DataHelper().GetLong(StartTimeKey(type));
}

void ContainerUtils::SetContainerStartTime(ContainerType type, Ticks time) {
  Context::DataHelper().SetLong(StartTimeKey(type), time < 0 ? Clock::UtcTicks() : time);
}

Ticks ContainerUtils::GetLeaveTime(ContainerType type) {
  return SaturatingSubtract(Clock::UtcTicks(), GetContainerStartTime(type));
}

std::int64_t ContainerUtils::GetLeaveExtraction(ContainerType type) {
  // Only whole seconds pay: 90.7 seconds at a rate of 5 give 450. The home barrel's rate factor is
  // not included.
  return SaturatingMultiply(GetContainerExtraction(type), GetLeaveTime(type) / kTicksPerSecond);
}

std::int64_t ContainerUtils::SecondsToFill(ContainerType type) {
  const LocationUpgradeType storage = LocationUpgradeUtils::ConvertContainerTypeToUpgrade(type);
  // A container whose storage upgrade has a count of 0 is reported as not filling.
  if (storage == LocationUpgradeType::NONE || LocationUpgradeUtils::GetUpgradesCount(storage) == 0) return 0;
  const std::int64_t rate = GetContainerExtraction(type);
  if (rate == 0) return 0;
  // Away, the barrel fills at the plain rate up to its own volume, so the reminder must neither come early nor,
  // once past the plain volume, go negative and hide every other container's.
  const std::int64_t room = SaturatingSubtract(GetAwayVolume(type), GetContainerFilling(type));
  // Rounds down: 600 of room at a rate of 7 gives 85 seconds, and room for less than one second's
  // oil gives 0.
  return std::max<std::int64_t>(room, 0) / rate;
}

std::int64_t ContainerUtils::GetAwayVolume(ContainerType type) {
  // Single precision holds whole numbers exactly only up to 16777216, so a volume of 16777217 with
  // a factor of 1 becomes 16777216. The controller's cached volume is worked out in double and can
  // differ slightly.
  return Saturate(static_cast<float>(GetContainerVolume(type)) * static_cast<float>(GetVolumeBonus(type)));
}

std::int64_t ContainerUtils::GetContainerExtraction(const LocationUpgradeCounts& upgrades) {
  std::int64_t sum = 0;
  // Three upgrades of 5 and two of 10 give 35. Both sum and product stop at the integer limit
  // instead of wrapping round.
  for (const auto& [type, count] : upgrades) sum = SaturatingAdd(sum, GetContainerExtractionForUpgrade(type, count));
  return sum;
}

std::int64_t ContainerUtils::GetContainerExtraction(ContainerType type) {
  return GetContainerExtraction(BoughtUpgrades(type));
}

std::int64_t ContainerUtils::GetContainerExtractionForUpgrade(const LocationUpgrade& upgrade, std::int64_t count) {
  return SaturatingMultiply(count, upgrade.containerExtractionBonus);
}

std::int64_t ContainerUtils::GetContainerExtractionForUpgrade(LocationUpgradeType type, std::int64_t count) {
  return GetContainerExtractionForUpgrade(LocationUpgradesContainer::Get(type), count);
}

std::int64_t ContainerUtils::GetContainerVolume(const LocationUpgradeCounts& upgrades) {
  std::int64_t sum = 0;
  for (const auto& [type, count] : upgrades) sum = SaturatingAdd(sum, GetContainerVolumeForUpgrade(type, count));
  return sum;
}

std::int64_t ContainerUtils::GetContainerVolume(ContainerType type) { return GetContainerVolume(BoughtUpgrades(type)); }

std::int64_t ContainerUtils::GetContainerVolumeForUpgrade(const LocationUpgrade& upgrade, std::int64_t count) {
  return SaturatingMultiply(count, upgrade.containerVolumeBonus);
}

std::int64_t ContainerUtils::GetContainerVolumeForUpgrade(LocationUpgradeType type, std::int64_t count) {
  return GetContainerVolumeForUpgrade(LocationUpgradesContainer::Get(type), count);
}

double ContainerUtils::GetExtractionBonus(ContainerType type) {
  // Read from the active barrel on each call, so whoever stores a product of it must recompute
  // after `ACTIVE_HOME_CONTAINER_CHANGED`.
  return type == ContainerType::HOME ? HomeContainerUtils::GetActiveHomeContainer().extractionMultiplier : 1;
}

double ContainerUtils::GetVolumeBonus(ContainerType type) {
  return type == ContainerType::HOME ? HomeContainerUtils::GetActiveHomeContainer().volumeMultiplier : 1;
}

}  // namespace Korvane::Gushmore
