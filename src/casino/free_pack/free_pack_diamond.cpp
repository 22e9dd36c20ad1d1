#include "casino/free_pack/free_pack_diamond.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/constants.h"
#include "core/sessions/session_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/preferences.h"
#include "platform/http/server_settings.h"
#include "platform/http/url.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

constexpr double kDiamonds = 5;
constexpr float kTakenAlpha = 0.3F;
constexpr double kRetrySeconds = 5;
constexpr double kClockJumpSeconds = 2;

bool IsTaken() { return Preferences::GetInt(Constants::SMALL_PACK_TAKEN) != 0; }

/// Stays the same unless the device's clock is set.
double DeviceClockOffset() { return static_cast<double>(Clock::UtcTicks()) / kTicksPerSecond - Time::RealNow(); }

// The wait is one day of trusted time, so a longer one was set by a clock that was wrong then, and is cut to a day.
Ticks TimeLeft(Ticks now) {
  AbstractDataHelper& store = Context::DataHelper();
  const Ticks until = store.GetLong(Constants::SMALL_PACK_TAKEN_TICKS);
  const Ticks left = SaturatingSubtract(until, now);
  if (left <= kTicksPerDay) return left;
  Log::Warning("{} was {} ticks, more than a day after the time server's {}: the free diamonds wait a day from now",
               Constants::SMALL_PACK_TAKEN_TICKS, until, now);
  store.SetLong(Constants::SMALL_PACK_TAKEN_TICKS, now + kTicksPerDay);
  return kTicksPerDay;
}

std::string UnusableDateWarning(const std::string& server, const HttpResponse& response) {
  if (const auto date = response.Header("date")) {
    return Format("The time server {} sent the Date header {}, which is not a date the game takes",
                  LoggedAddress(server), Log::Quoted(*date));
  }
  return Format("The time server {} sent no Date header", LoggedAddress(server));
}

}  // namespace

GUSHMORE_COMPONENT(FreePackDiamond);

void FreePackDiamond::Declare(Fields& fields) {
  fields("take", _take)("timer", _timer)("timerParent", _timerParent)("text", _text);
  fields("boughtImage", _boughtImage)("noInternet", _noInternet)("goods", _goods);
}

void FreePackDiamond::Awake() {
  _take->OnClick.Add(this, [this] { CheckGlobalTime({this, &FreePackDiamond::GetDiamonds}); });
}

void FreePackDiamond::OnEnable() { StartRoutine(WatchConnection()); }

Routine FreePackDiamond::WatchConnection() {
  while (true) {
    Refresh();
    co_await Seconds(1);
  }
}

void FreePackDiamond::Refresh() {
  if (!Platform::Device().IsInternetReachable() || Time::RealNow() < _retryTime) return ShowOffline();
  Activate(!IsTaken());
  // The countdown follows the device's clock, so its end, or a jump of that clock, is only a reason to ask again.
  const bool inDoubt = !_timer->IsActive() || std::abs(DeviceClockOffset() - _clockOffset) > kClockJumpSeconds;
  if (IsTaken() && inDoubt) CheckGlobalTime({this, &FreePackDiamond::CheckWait});
}

void FreePackDiamond::Activate(bool active) {
  _noInternet->SetActive(false);
  _take->SetInteractable(active);
  _timerParent->SetActive(!active && _timer->IsActive());
  _text->SetActive(active);
  _boughtImage->SetActive(!active);
  _goods->SetAlpha(active ? 1 : kTakenAlpha);
}

void FreePackDiamond::ShowOffline() {
  _timer->StopCountdown();
  _take->SetInteractable(false);
  _timerParent->SetActive(false);
  _text->SetActive(false);
  _noInternet->SetActive(true);
}

void FreePackDiamond::CheckGlobalTime(Callback<Ticks> onTime) {
  if (std::exchange(_asking, true)) return;
  const std::string server = ServerAddress(Platform::Settings(), "time_server_url");
  const Callback<const HttpResponse&> onAnswer(this, [this, onTime, server](const HttpResponse& response) {
    _asking = false;
    if (const std::optional<Ticks> now = response.Date()) {
      _lastWarning.clear();
      return onTime(*now);
    }
    // Any answer is named, a refusal too; no answer at all shows as no connection. A server that keeps giving the
    // same one is named once, not at each retry.
    if (response.status != 0) {
      std::string warning = UnusableDateWarning(server, response);
      if (warning != _lastWarning) Log::Warning("{}", warning);
      _lastWarning = std::move(warning);
    }
    _retryTime = Time::RealNow() + kRetrySeconds;
    ShowOffline();
  });
  Platform::Http().Head(server, onAnswer);
}

void FreePackDiamond::CheckWait(Ticks now) {
  const Ticks left = TimeLeft(now);
  Preferences::SetInt(Constants::SMALL_PACK_TAKEN, left > 0 ? 1 : 0);
  _clockOffset = DeviceClockOffset();
  if (left > 0) _timer->StartCountdown(Clock::UtcTicks(), left);
  Activate(left <= 0);
}

void FreePackDiamond::GetDiamonds(Ticks now) {
  // The preference stays on the device, so a game from the cloud can be waiting without it.
  if (TimeLeft(now) <= 0) {
    Context::DataHelper().SetLong(Constants::SMALL_PACK_TAKEN_TICKS, now + kTicksPerDay);
    Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, kDiamonds, 0, "free_pack");
    SessionUtils::SetSmallPackDiamondTaken();
    Context::Analytics().SendEvent(AmplitudeEventsKeys::free_diamonds_collect);
  }
  CheckWait(now);
}

}  // namespace Korvane::Gushmore
