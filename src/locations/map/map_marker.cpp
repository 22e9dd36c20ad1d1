/*
 * Draws one marker of the world map and turns taps on it into a sale, a skipped wait or a scene
 * change. UpdateState reads the location's state, keeps it in _state and redraws from it;
 * messages, money changes and the end of the countdown run it again. A tap acts on the stored
 * _state, so it matches what was last drawn. Buying and skipping both mark the location as opened
 * and end in Enter, where a flag common to the markers lets a single scene load through.
 */
#include "locations/map/map_marker.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/reset/progress_reset_utils.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "extraction/upgrades/location_upgrade_utils.h"
#include "locations/table/location_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(MapMarker);

namespace {

constexpr double kLoadDelay = 0.1;
constexpr float kRedrawDelay = 0.1F;
constexpr float kToastSeconds = 2;
// Visit sends its event for these types only; a type left out is still entered, just not reported.
constexpr std::array kReportedVisits{LocationType::DESERT, LocationType::SEA,        LocationType::WAR,
                                     LocationType::MOON,   LocationType::UNDERWATER, LocationType::SIBERIA,
                                     LocationType::CAVE,   LocationType::MARS};

/// Shared by all markers, so that the map is left once.
struct Departure {
  bool begun = false;
};

double Money() { return Context::Wallet().GetCounterValue(CounterType::MONEY); }

double PriceOf(LocationType type) { return static_cast<double>(LocationsContainer::Get(type).price.Value()); }

// True only before the first visit to DESERT, at a multiplier of 1 or less, with too little money
// for DESERT. With a DESERT price of 1000 and 800 in the wallet, even a place that costs 500 is
// refused; from 1000 on, the sale goes ahead.
bool MustSaveForDesert() {
  return ProgressResetUtils::GetCurrentMultiplier() <= 1 && LocationUtils::GetVisitsCount(LocationType::DESERT) == 0 &&
         Money() < PriceOf(LocationType::DESERT);
}

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
  for (const Ref<Object>& object : objects) {
    // Empty entries in the scene's lists are skipped.
    if (object) object->SetActive(active);
  }
}

}  // namespace

void MapMarker::Declare(Fields& fields) {
  fields("location", _type)("status", _status)("countdown", _countdown)("flag", _flag);
  fields("lockIcon", _lockIcon)("unlockIcon", _unlockIcon)("affordableSprite", _affordableSprite);
  fields("greyscale", _greyscale)("dialogTitleIcon", _dialogTitleIcon)("buyMessage", _buyMessage);
  fields("locationObjects", _locationObjects)("trees", _trees);
}

void MapMarker::Awake() {
  _image = Get<Image>();
  // Kept because ShowPrice and ShowWait replace the sprite, and ShowPlace has to bring this one
  // back before each redraw.
  _ownSprite = _image->GetSprite();
}

void MapMarker::OnEnable() {
  Messenger::AddListener(MessengerKeys::LOCATION_OPEN_STATE_CHANGED, this, &MapMarker::UpdateState);
  Messenger::AddListener(MessengerKeys::LOCATION_BLOCK_REMOVED_STATE_CHANGED, this, &MapMarker::UpdateState);
  Messenger::AddListener(MessengerKeys::LOCATION_UNLOCK_STARTED, this, &MapMarker::UpdateDelayed);
  // Oil can be sold by contract, and money be won, without leaving the map.
  Messenger::AddListener(CounterManager::GetCounterMessage(CounterType::MONEY), this, [this] {
    // Money changes the look of a marker only while it is for sale, so the other states skip the
    // redraw.
    if (_state == LocationState::WAIT_FOR_PURCHASE) UpdateState();
  });
}

void MapMarker::Start() {
  Get<Button>()->OnClick.Add(this, &MapMarker::OnTouch);
  if (_countdown) _countdown->OnCountdownFinish.Add(this, &MapMarker::UpdateState);
  UpdateState();
  // Enter only ever sets this flag. If it were still set from the last departure, every marker on
  // the newly loaded map would ignore its taps.
  Statics::Get<Departure>().begun = false;
}

void MapMarker::OnDisable() { Messenger::RemoveListeners(this); }

const Location& MapMarker::Row() const { return LocationsContainer::Get(_type); }

void MapMarker::UpdateDelayed() { Invoke(kRedrawDelay, &MapMarker::UpdateState); }

// Starts from the plain look through ShowPlace and then adds what the state calls for, so nothing
// of the former state's sprite or grey tint remains. The order matters: ShowPrice or ShowWait
// before ShowPlace would be wiped out.
void MapMarker::UpdateState() {
  const bool opensByWaitAlone = _type == LocationType::LABORATORY || _type == LocationType::MINE;
  _state = opensByWaitAlone ? LocationUtils::GetSpecialLocationsState(_type) : LocationUtils::GetLocationState(_type);
  const bool hidden = _state == LocationState::HIDDEN;
  const bool forSale = _state == LocationState::WAIT_FOR_PURCHASE;
  SetActive(true);
  // A hidden marker stays active with its picture, button and scenery switched off, so its
  // listeners remain and a later message can bring it back.
  ShowPlace(!hidden);
  if (hidden) Log::Info("HIDE{}", _type);
  SetAllActive(_trees, hidden || forSale);
  if (_flag) _flag->SetEnabled(forSale);
  ShowStatus(forSale || _state == LocationState::UNLOCKING);
  if (forSale) ShowPrice();
  if (_state == LocationState::UNLOCKING) ShowWait();

  // A special place lets the player in whatever its state, and keeps the scenery of that state.
  _canOpen = LocationUtils::IsSpecial(_type) &&
             (LocationUtils::GetVisitsCount(_type) > 0 || ProgressResetUtils::GetCurrentMultiplier() != 1);
  // What follows lifts the lock only in part: the tint and the plate go and the button works, but
  // a sprite set by ShowPrice or ShowWait stays.
  if (!_canOpen) return;
  _image->SetGreyscale(0);
  _image->SetEnabled(true);
  Get<Button>()->SetEnabled(true);
  ShowStatus(false);
}

void MapMarker::ShowPlace(bool visible) {
  _image->SetSprite(_ownSprite);
  _image->SetGreyscale(0);
  _image->SetEnabled(visible);
  Get<Button>()->SetEnabled(visible);
  SetAllActive(_locationObjects, visible);
}

void MapMarker::ShowStatus(bool visible) {
  if (_status) _status->SetActive(visible);
}

// Picks the first look that fits: the affordable sprite, then the lock icon, then the grey tint.
// With a price of 500 and 600 in the wallet, a marker without an affordable sprite still shows its
// lock icon; with neither sprite it keeps its own picture in full colour.
void MapMarker::ShowPrice() {
  const double price = PriceOf(_type);
  if (_countdown) {
    // The price goes into the countdown's own text, so a countdown still running would write over
    // it.
    _countdown->StopCountdown();
    _countdown->Get<Text>()->SetText(TextUtils::FormatShort(price));
  }
  const bool affordable = Money() >= price;
  if (affordable && _affordableSprite) {
    _image->SetSprite(_affordableSprite);
  } else if (_lockIcon) {
    _image->SetSprite(_lockIcon);
  } else if (!affordable) {
    _image->SetGreyscale(_greyscale);
  }
}

void MapMarker::ShowWait() {
  if (_unlockIcon) _image->SetSprite(_unlockIcon);
  if (_countdown) _countdown->StartCountdown(LocationUtils::GetStartUnlockTime(_type), Row().UnlockDuration());
}

void MapMarker::OnTouch() {
  // A touch with two or more fingers is ignored.
  if (Input::TouchCount() == 1) OnClick();
}

void MapMarker::OnClick() {
  if (_canOpen) Enter();
  if (_state == LocationState::WAIT_FOR_PURCHASE) {
    OfferPurchase();
  } else if (_state == LocationState::UNLOCKING) {
    OfferSkip();
  } else if (_state == LocationState::OPENED) {
    Visit();
  }
}

// Refuses with a toast in two cases: the player must still save for DESERT, or wants ASTEROID
// without a single MOON_STATION upgrade. Otherwise the dialog opens even if the money is short,
// since Purchase checks the balance.
void MapMarker::OfferPurchase() {
  if (MustSaveForDesert()) {
    Dialogs().ShowToast("block_buying", "block", nullptr, kToastSeconds);
  } else if (_type == LocationType::ASTEROID &&
             LocationUpgradeUtils::GetUpgradesCount(LocationUpgradeType::MOON_STATION) == 0) {
    Dialogs().ShowToast("asteroid_buy_text_moon_base", "error", nullptr, kToastSeconds);
  } else {
    Dialogs().ShowBeautifulTwoButtonsDialog(BeautifulThreeButtonDialogStyle::MONEY, _dialogTitleIcon, Self().Name(),
                                            _buyMessage, -Row().price.Value(), {this, &MapMarker::Purchase});
  }
}

void MapMarker::Purchase() {
  const double price = PriceOf(_type);
  // When the check fails nothing is charged here; CompletePurchase has been handed over as the
  // step to continue with.
  if (!PurchaseUtils::CheckMoneyAndShowDialogIfNeed(price, {this, &MapMarker::CompletePurchase})) return;
  SendAmplitudeLocationOpen();
  Context::Wallet().AppendCounterValue(CounterType::MONEY, -price);
  CompletePurchase();
}

void MapMarker::CompletePurchase() {
  LocationUtils::SetOpened(_type, true);
  // The first required upgrade is applied before Enter, so that it is in place when the location's
  // scene loads.
  LocationUpgradeUtils::ApplyFirstRequiredLocationUpgrade(_type);
  Enter();
}

void MapMarker::OfferSkip() {
  // Once the player has restarted, a tap on a waiting location offers nothing.
  if (ProgressResetUtils::GetRestarts() > 0) return;
  // The hours become the dialog's price factor: 180 minutes left give 3.
  const int hoursLeft = Saturate<int>(static_cast<double>(MinutesLeft()) / 60);
  Dialogs().ShowSkipLoadingDialog({this, &MapMarker::BuyLocation}, {this, &MapMarker::SkipByVideo}, hoursLeft, this);
}

void MapMarker::SkipByVideo() {
  // One video takes off 90 minutes, so a wait of 90 minutes or less ends at once. The LABORATORY
  // opens after one video however long its wait.
  if (_type == LocationType::LABORATORY || MinutesLeft() <= kVideoSkip / kTicksPerMinute) {
    BuyLocation();
    return;
  }
  if (_countdown) _countdown->ChangeTime(-kVideoSkip, 1);
  // Moving the saved start back brings the end forward by as much: with 200 minutes left, 110
  // remain. The line above changes only the countdown on display.
  LocationUtils::SetStartUnlockTime(_type, LocationUtils::GetStartUnlockTime(_type) - kVideoSkip);
}

void MapMarker::BuyLocation() {
  LocationUtils::SetOpened(_type, true);
  SendAmplitudeLocationOpen();
  Enter();
}

// Rounds down to whole minutes and never goes below 0, even when the end has passed: 90 minutes
// and 59 seconds count as 90.
std::int64_t MapMarker::MinutesLeft() const {
  return std::max<Ticks>(0, SaturatingSubtract(LocationUtils::GetUnlockEndTime(_type), Clock::UtcTicks())) /
         kTicksPerMinute;
}

void MapMarker::Visit() {
  // Checked before the event is sent, so that more taps during the load delay do not report the
  // same visit again.
  if (Statics::Get<Departure>().begun) return;
  if (std::ranges::find(kReportedVisits, _type) != kReportedVisits.end()) {
    Context::Analytics().SendEvent(AmplitudeEventsKeys::location_visit, {{AmplitudeParameter::location_id, _type}});
  }
  Enter();
}

void MapMarker::Enter() {
  // The exchange returns the old value while setting the flag, so the first call goes on and later
  // ones, from whichever marker, return here.
  if (std::exchange(Statics::Get<Departure>().begun, true)) return;
  Scheduler::AfterReal(kLoadDelay, {this, [this] { Scenes::Load(Row().sceneName); }});
}

void MapMarker::SendAmplitudeLocationOpen() const {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::location_open, {{AmplitudeParameter::type, _type}});
}

}  // namespace Korvane::Gushmore
