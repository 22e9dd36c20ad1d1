#include "locations/bank/sell_oil_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/adverts/ads_helper.h"
#include "core/analytics/amplitude_event_sender.h"
#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/rewards/owed_rewards.h"
#include "core/save/abstract_data_helper.h"
#include "core/scheduling/delayed_callback.h"
#include "core/sessions/game_state_utils.h"
#include "core/sessions/session_utils.h"
#include "core/text/text_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "locations/bank/bank_utils.h"
#include "locations/contracts/contract_controller.h"
#include "platform/platform.h"
#include "platform/publisher/publisher.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {

namespace {

constexpr int kMaxVideos = 2;
constexpr float kPaymentSeconds = 1.55F;
constexpr const char* kFreeContractUsedKey = "Constants.Contract.IS_FIRST_CONTRACT";

bool IsContractFree() {
  return Context::AdsHelper().isAdsOff() || Context::DataHelper().GetLong(kFreeContractUsedKey) == 0;
}

void SignContract(std::int64_t rate) {
  ContractController::Sign(rate);
  Dialogs().ShowCompleteContractDialog();
  Messenger::Broadcast(MessengerKeys::CONTRACT_SIGNED);
}

void ShowExchange(const OilDeal& deal, const Ref<Object>& moneyTarget) {
  Context::AnimationSource().AnimateObject({.prize = PrizeType::Money,
                                            .target = moneyTarget,
                                            .amount = Saturate(BankUtils::CalcMoney(deal.PaidRate(), deal.oil))});
  const Ref<Object> oilSource = Scenes::FindTagged("OilMultiplierTarget");
  if (!oilSource) return;
  std::vector<Ref<Object>> vaults = Scenes::FindAllTagged("CustomTarget_1");
  std::ranges::copy(Scenes::FindAllTagged("CustomTarget_2"), std::back_inserter(vaults));
  Context::AnimationSource().AnimateObject({.prize = PrizeType::Oil,
                                            .from = oilSource->Position(),
                                            .amount = 20,
                                            .scale = 0.7F,
                                            .randomTargets = std::move(vaults),
                                            .withFade = true});
}

void Pulse(const Ref<Object>& moneyTarget, double oil) {
  Tween::Scale(moneyTarget, 1.4F, 0.1F)
      .Loops(std::clamp(Saturate<int>(oil), 1, 6))
      .OnComplete(moneyTarget, [moneyTarget] { Tween::Scale(moneyTarget, 1, 0.05F); });
}

}  // namespace

GUSHMORE_COMPONENT(SellOilDialog);

Ref<SellOilDialog> OilDialogsContainer::ShowSellProductDialog(int rate, double maxCount,
                                                              Callback<float, double> onApply) {
  return Open<SellOilDialog>("dialogs/Bank/sel_oil_dialog",
                             [&](SellOilDialog& dialog) { dialog.Setup(rate, maxCount, std::move(onApply)); });
}

void SellOilDialog::Declare(Fields& fields) {
  fields("sellPriceText", _sellPriceText)("oilAmountText", _oilAmountText)("incomeAmountText", _incomeAmountText);
  fields("incomeBonusText", _incomeBonusText)("yellowColor", _yellowColor)("redColor", _redColor);
  fields("okButton", _okButton)("okWait", _okWait)("buttonDelay", _buttonDelay);
  fields("x2Button", _x2Button)("x3Button", _x3Button)("x2Icon", _x2Icon)("x3Icon", _x3Icon);
  fields("contract", _contract)("contractVideoMark", _contractVideoMark);
  fields("dollarIcon", _dollarIcon)("dollarX2", _dollarX2)("dollarX3", _dollarX3);
}

void SellOilDialog::Setup(int rate, double maxCount, ApplyHandler applyHandler) {
  _deal = {.rate = rate, .oil = maxCount, .multiplier = 1, .onApply = std::move(applyHandler)};
  // Videos watched for a deal that was closed unsold still count.
  const auto videos = std::min<std::int64_t>(SessionUtils::GetSellDiamondsActiveAds(), kMaxVideos);
  for (int video = 0; video < videos; ++video) Multiply(false);

  Invoke(_buttonDelay, [this] {
    _okWait->SetActive(false);
    _okButton->SetActive(true);
  });
  if (GameStateUtils::GetBankSalesCount() == 0) ShowAsFirstDeal();
  UpdateView();
}

void SellOilDialog::ShowAsFirstDeal() {
  _x2Button->SetActive(false);
  _okWait->SetActive(false);
  _okButton->SetActive(true);
  CloseButton()->SetInteractable(false);
  HideArea()->SetInteractable(false);
}

void SellOilDialog::Start() {
  Dialog::Start();
  _okButton->OnClick.Add(this, &SellOilDialog::OnDealConfirm);
  _x2Button->OnClick.Add(this, &SellOilDialog::ViewVideo);
  _x3Button->OnClick.Add(this, &SellOilDialog::ViewVideo);
  _contract->SetInteractable(Context::Features().IsAvailable(GameExtensionType::EXTENSION_CONTRACTS));
  _contract->OnClick.Add(this, &SellOilDialog::OnContractClicked);
  _contractVideoMark->SetActive(!IsContractFree());

  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_bank_deal_show);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::tutor_bank_course_complete);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::tutor_bank_confirmation_start);
}

void SellOilDialog::UpdateView() {
  _sellPriceText->SetText(std::to_string(_deal.rate));
  _oilAmountText->SetText("-" + TextUtils::FormatShort(std::trunc(_deal.oil)));
  _incomeAmountText->SetText("+" + TextUtils::FormatShort(static_cast<double>(_deal.Income())));
  _incomeBonusText->SetText("+" + TextUtils::FormatShort(static_cast<double>(_deal.Bonus())));
  _incomeBonusText->SetActive(_deal.multiplier > 1);
}

void SellOilDialog::Multiply(bool addAdsCount) {
  if (_deal.multiplier > kMaxVideos) return;
  if (addAdsCount) SessionUtils::SetSellDiamondsActiveAds(_deal.multiplier);
  const bool isDoubled = ++_deal.multiplier == 2;
  _x2Button->SetActive(false);
  _x3Button->SetActive(isDoubled);
  _x2Icon->SetActive(isDoubled);
  _x3Icon->SetActive(!isDoubled);
  _dollarIcon->SetSprite(isDoubled ? _dollarX2 : _dollarX3);
  _incomeBonusText->SetColor(isDoubled ? _yellowColor : _redColor);
}

void SellOilDialog::WithoutVideo() {
  Multiply(true);
  UpdateView();
}

void SellOilDialog::ViewVideo() {
  Context::AdsHelper().PlayVideo({this, &SellOilDialog::WithoutVideo},
                                 "sell_oil_x" + std::to_string(_deal.multiplier + 1));
}

void SellOilDialog::OnDealConfirm() {
  Context::Analytics().SendEvent(AmplitudeEventsKeys::oil_sell,
                                 {{AmplitudeParameter::course, _deal.rate}, {AmplitudeParameter::wait_time, 0}});
  const Ref<Object> moneyTarget = Scenes::FindTagged("moneyTarget");

  Context::Wallet().AppendCounterValue(CounterType::OIL, -_deal.oil);
  const Action pay = OwedRewards::OweInExchange([deal = _deal] { deal.Settle(); });
  const Action finish = Action::Unowned([pay, moneyTarget, oil = _deal.oil] {
    pay();
    if (moneyTarget) Pulse(moneyTarget, oil);
    OilDeal::CheckInterstitial();
  });
  Context::DelayedCallback().Invoke(kPaymentSeconds, finish);

  ShowExchange(_deal, moneyTarget);
  Context::Analytics().SendEvent(AmplitudeEventsKeys::tutor_bank_confirmation_complete);
  Hide();
}

void SellOilDialog::OnContractClicked() {
  if (IsContractFree()) {
    Platform::Publisher().TrackEvent("bank_contract", {});
    Context::DataHelper().SetLong(kFreeContractUsedKey, 1);
    SignContract(_deal.rate);
  } else {
    // The video ends after this dialog has gone.
    Context::AdsHelper().PlayVideo(Action::Unowned([rate = _deal.rate] { SignContract(rate); }), "bank_setup_contract");
  }
  Hide();
}

}  // namespace Korvane::Gushmore
