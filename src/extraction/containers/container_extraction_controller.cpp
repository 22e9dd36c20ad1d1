/*
 * Runs the oil production of the containers. `GetDatas` caches each rate and volume with the home
 * barrel's factors, and a routine adds one second's oil from that cache, while the fillings
 * themselves live in the saved game behind `ContainerUtils`. Leaving stamps a time on each
 * container, and coming back turns the time since then into oil once, guarded by `_away`.
 * `Collect` moves a filling into the wallet.
 */
#include "extraction/containers/container_extraction_controller.h"

#include <algorithm>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "extraction/containers/container_utils.h"
#include "extraction/containers/home_container_utils.h"

namespace Korvane::Gushmore {
namespace {

constexpr std::int64_t kVideoMultiplier = 2;
constexpr std::int64_t kVideoPayout = 3;
constexpr std::int64_t kSecondsPerDay = kTicksPerDay / kTicksPerSecond;

std::int64_t Scaled(std::int64_t amount, double factor) { return Saturate(static_cast<double>(amount) * factor); }

// Wins on one value of the draw, the middle one: for odds of 101 that is 50.
bool OneIn(int odds) { return Random::Range(0, odds) == odds / 2; }

bool DrawRuby(HomeContainerType barrel) {
  switch (barrel) {
    case HomeContainerType::GIRL:
      return OneIn(5001);
    case HomeContainerType::COWBOY:
      return OneIn(101);
    case HomeContainerType::CACTUS:
      return OneIn(51);
    default:
      return false;
  }
}

}  // namespace

GUSHMORE_COMPONENT(ContainerExtractionController);

void ContainerExtractionController::GetDatas() {
  for (const ContainerType type : EnumValues<ContainerType>()) {
    // `NONE` gets no entry, so `GetContainerVolume` throws for it, as `at` does for a missing key.
    if (type == ContainerType::NONE) continue;
    _containers[type] = {Scaled(ContainerUtils::GetContainerExtraction(type), ContainerUtils::GetExtractionBonus(type)),
                         Scaled(ContainerUtils::GetContainerVolume(type), ContainerUtils::GetVolumeBonus(type))};
  }
}

bool ContainerExtractionController::TryCollectContainer(ContainerType type) const {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_collect_barrel_show);
  return GetContainerFilling(type) > 0;
}

ContainerExtractionController::Collected ContainerExtractionController::Collect(ContainerType type,
                                                                                std::int64_t multiplier) {
  const std::int64_t filling = std::max<std::int64_t>(GetContainerFilling(type), 0);
  const std::int64_t volume = GetContainerVolume(type);
  // Integer division: 99 of 100 gives 0 and 100 of 100 gives 1. The volume is tested first to
  // avoid dividing by zero.
  const bool wasFull = volume > 0 && filling / volume == 1;

  Collected collected;
  collected.ruby = type == ContainerType::HOME && wasFull && DrawRuby(HomeContainerUtils::GetActiveHomeContainerType());
  // A filling of 400 pays 400 at a multiplier of 1 and 1200 at 2. Working in double keeps a large
  // product from overflowing an integer.
  collected.oil =
      static_cast<double>(filling) * static_cast<double>(multiplier == kVideoMultiplier ? kVideoPayout : multiplier);

  // Filling, ruby and oil are settled before this line, because it empties the container.
  ContainerUtils::ChangeContainerProductsCount(type, -filling, volume);
  Context::Wallet().AppendCounterValue(CounterType::OIL, collected.oil);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::barrel_collect, {{AmplitudeParameter::volume, collected.oil},
                                                                       {AmplitudeParameter::location_id, type}});
  return collected;
}

std::int64_t ContainerExtractionController::GetContainerFilling(ContainerType type) const {
  return ContainerUtils::GetContainerFilling(type);
}

std::int64_t ContainerExtractionController::GetMinSecondsToFill() const {
  std::int64_t soonest = kSecondsPerDay;
  for (const auto& [type, data] : _containers) {
    // 0 marks a container that is full or does not fill, and would otherwise win every comparison.
    if (const std::int64_t seconds = ContainerUtils::SecondsToFill(type); seconds != 0)
      soonest = std::min(soonest, seconds);
  }
  // With 7200 and 100000 seconds the answer is 7200; with 100000 alone `soonest` stays at a day,
  // which is reported as 0.
  return soonest == kSecondsPerDay ? 0 : soonest;
}

void ContainerExtractionController::OnEnable() {
  // Must come first: the routine, the payment for time away and `GetContainerVolume` all work from
  // the map filled here.
  GetDatas();
  for (const auto key : {MessengerKeys::LOCATION_UPGRADE_COUNT_CHANGED, MessengerKeys::ACTIVE_HOME_CONTAINER_CHANGED,
                         MessengerKeys::LOCATION_VISITS_COUNT_CHANGED}) {
    Messenger::AddListener(key, this, &ContainerExtractionController::GetDatas);
  }
  Context::OnSaveReplaced().Add(this, &ContainerExtractionController::OnSaveReplaced);
  StartRoutine(FillEverySecond());
}

void ContainerExtractionController::Start() { CheckForAfkExtraction(); }

void ContainerExtractionController::OnDisable() {
  Messenger::RemoveListeners(this);
  Context::OnSaveReplaced().RemoveAll(this);
  StopAllRoutines();
  SetLeaveTime();
}

void ContainerExtractionController::OnApplicationPause(bool paused) {
  if (paused) {
    SetLeaveTime();
  } else {
    CheckForAfkExtraction();
  }
}

void ContainerExtractionController::OnApplicationQuit() { SetLeaveTime(); }

Routine ContainerExtractionController::FillEverySecond() {
  while (true) {
    co_await Seconds(1);
    bool anyFull = false;
    for (const auto& [type, data] : _containers) {
      const std::int64_t filling = ContainerUtils::ChangeContainerProductsCount(type, data.extraction, data.volume);
      // A container without volume is not counted as full, although its filling of 0 reaches its
      // volume of 0.
      anyFull |= data.volume != 0 && filling >= data.volume;
    }
    _hasFull = anyFull;
  }
}

void ContainerExtractionController::OnSaveReplaced() {
  GetDatas();
  // The flag described the replaced save; the next tick works it out again.
  _hasFull = false;
}

void ContainerExtractionController::SetLeaveTime() {
  // A quit while paused must keep the pause's instant, or the hours in between would be lost.
  if (_away) return;
  _away = true;
  for (const auto& [type, data] : _containers) ContainerUtils::SetContainerStartTime(type, Clock::UtcTicks());
}

void ContainerExtractionController::CheckForAfkExtraction() {
  if (!_away) return;
  _away = false;
  for (const auto& [type, data] : _containers) {
    // Without a recorded time, the absence would be counted from tick 0.
    if (ContainerUtils::GetContainerStartTime(type) <= 0) continue;
    // Unlike the tick, this ignores the barrel's rate factor.
    ContainerUtils::ChangeContainerProductsCount(type, ContainerUtils::GetLeaveExtraction(type),
                                                 ContainerUtils::GetAwayVolume(type));
  }
}

}  // namespace Korvane::Gushmore
