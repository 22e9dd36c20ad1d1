#include "locations/bank/bank_location.h"

#include <algorithm>
#include <cstddef>

#include "core/adverts/ads_helper.h"
#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/scheduling/delayed_callback.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/widgets/button.h"
#include "locations/bank/bank_utils.h"
#include "locations/bank/cash_box.h"
#include "locations/table/location_type.h"
#include "tutorial/model/tutorial_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kHighestBadSale = 41;
constexpr float kLowestGoodSale = 51;
constexpr float kOpeningSeconds = 0.5F;
constexpr float kSpeechSeconds = 10;
constexpr int kLowestBetterPrice = 70;
constexpr const char* kVideoPlacement = "bank_money_by_ads";

double OilBalance() { return Context::Wallet().GetCounterValue(CounterType::OIL); }

auto SaleHandler() { return Callback<float, double>::Unowned(BankLocation::SellProduct); }

double MoneyForVideo() { return GameBalanceUtils::GetDiamondPrice() * 0.1F; }

void PayForVideo() { Context::Wallet().AppendCounterValue(CounterType::MONEY, MoneyForVideo(), 0, kVideoPlacement); }

}  // namespace

GUSHMORE_COMPONENT(BankLocation);

void BankLocation::SellProduct(float rate, double count) {
  if (count > 0) {
    PlaySound("money_up", 0.6F);
    Context::Wallet().AppendCounterValue(CounterType::MONEY, BankUtils::CalcMoney(rate, count), 0, "bank_sell_product");
  }
  if (rate <= kHighestBadSale) Messenger::Broadcast(MessengerKeys::BAD_RATE_SELL_OIL);
  if (rate >= kLowestGoodSale) Messenger::Broadcast(MessengerKeys::GOOD_RATE_SELL_OIL);
}

void BankLocation::Declare(Fields& fields) {
  fields("cashBoxes", _cashBoxes)("hands", _hands)("sellDiamondsButton", _sellDiamondsButton);
  fields("bribeButton", _bribeButton)("moneyByAdsButton", _moneyByAdsButton)("bribePrice", _bribePrice);
  fields("minBetterPriceTime", _minBetterPriceTime)("maxBetterPriceTime", _maxBetterPriceTime);
}

void BankLocation::Init(const Ref<OilDialogsContainer>& dialogsContainer,
                        const Ref<CommonLocationController>& locationController) {
  LocationBase::Init(dialogsContainer, locationController);
  Context::DelayedCallback().Invoke(kOpeningSeconds, {this, &BankLocation::OpenWindows});

  _sellDiamondsButton->SetActive(TutorialUtils::IsFinished(TUTOR_BRANCH::MAIN, TUTOR_NAME_ID::FIRST_DESERT_VISITIING));
  _sellDiamondsButton->OnClick.Add(this, [this] { _dialogsContainer->ShowBankSellDiamondsDialog(); });

  if (BankUtils::IsBribed()) {
    StartRoutine(CheckShowWoman());
    _bribeButton->SetActive(false);
  } else {
    _bribeButton->OnClick.Add(this, [this] {
      _dialogsContainer->ShowBribeDialog({this, &BankLocation::ShowBribeConfirmation});
    });
  }
  _moneyByAdsButton->OnClick.Add(this, &BankLocation::OfferMoneyForVideo);
}

void BankLocation::OpenWindows() {
  for (const auto& box : _cashBoxes) box->Setup({this, &BankLocation::OnSellClicked});
}

void BankLocation::OnSellClicked(const Ref<CashBox>&, int rate) {
  for (const auto& hand : _hands) Tween::Fade(hand, 0, 0.2F).OnComplete(hand, [hand] { hand->SetActive(false); });
  PlaySound("button_click", 0.3F);

  if (const double oil = OilBalance(); oil > 0) {
    _dialogsContainer->ShowSellProductDialog(rate, oil, SaleHandler());
  } else {
    _dialogsContainer->ShowToast("sell_zero_oil", "tint", nullptr, 3);
  }
}

void BankLocation::SetHighRateHelper(bool active) {
  const Action onChange = active ? Action(this, &BankLocation::GetHighestRate) : Action();
  for (const auto& box : _cashBoxes) box->SetupOnchangeAction(onChange);
}

void BankLocation::GetHighestRate() {
  const auto rateOf = [](const Ref<CashBox>& box) { return box->CurrentRate(); };
  auto best = std::ranges::max_element(_cashBoxes, {}, rateOf);
  if (std::ranges::count(_cashBoxes, rateOf(*best), rateOf) > 1) best = _cashBoxes.end() - 1;
  for (std::size_t i = 0; i < _hands.size(); ++i) _hands[i]->SetAlpha(_cashBoxes.at(i) == *best ? 1 : 0);
}

void BankLocation::ShowBribeConfirmation() {
  const auto price = static_cast<double>(_bribePrice);
  if (!PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(price)) return;
  StartRoutine(CheckShowWoman());
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -price, 0, "bank_better_price");
  BankUtils::SetBribed(true);
  _dialogsContainer->ShowTutorialDialog(LocationType::BANK, "bank_better_price_buy_message", nullptr, kSpeechSeconds);
  _bribeButton->SetActive(false);
}

Routine BankLocation::CheckShowWoman() {
  while (true) {
    co_await Seconds(Random::Range(_minBetterPriceTime, _maxBetterPriceTime));
    ShowBetterPriceWoman();
  }
}

void BankLocation::ShowBetterPriceWoman() {
  _beterPrice = kLowestBetterPrice + Random::Range(0, 5);
  _dialogsContainer->ShowTutorialDialog(LocationType::BANK, "bank_better_price_message",
                                        static_cast<float>(_beterPrice),
                                        {this, &BankLocation::ShowBeterPriceSellDialog}, kSpeechSeconds);
}

void BankLocation::ShowBeterPriceSellDialog() {
  _dialogsContainer->ShowSellProductDialog(_beterPrice, OilBalance(), SaleHandler());
}

void BankLocation::OfferMoneyForVideo() {
  _dialogsContainer->ShowBeautifulTwoButtonsDialog(
      BeautifulThreeButtonDialogStyle::MONEY, {}, "bank_money_for_video_dialog_title",
      "bank_money_for_video_dialog_message", Saturate(MoneyForVideo()),
      Action::Unowned([] { Context::AdsHelper().PlayVideo(Action::Unowned(PayForVideo), kVideoPlacement); }));
}

}  // namespace Korvane::Gushmore
