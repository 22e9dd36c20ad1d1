#include "locations/bank/cash_box.h"

#include <algorithm>
#include <string>

#include "core/boot/context.h"
#include "core/extensions/game_extension_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/sessions/game_state_utils.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "locations/bank/bank_course_controller.h"
#include "locations/bank/bank_utils.h"
#include "ui/buttons/sprite_swap_2d_button.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kMinPriceSeconds = 2;
constexpr float kMaxPriceSeconds = 4;

bool IsGood(int rate) { return rate >= BankUtils::kLowestGoodRate; }

int GradeOf(int rate) {
  if (IsGood(rate)) return 2;
  return rate >= BankUtils::kLowestFairRate ? 1 : 0;
}

}  // namespace

GUSHMORE_COMPONENT(CashBox);

void CashBox::Declare(Fields& fields) {
  fields("priceText", _priceText)("button", _button)("light", _light)("controller", _controller)("colors", _colors);
}

void CashBox::Start() {
  _vip = PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP);
  _proPass = PremPurchaseUtils::IsPurchased(PremPurchaseType::PRO_KIT);
  _cashBoxes = Scenes::FindAll<CashBox>();
  _button->OnClick.Add(this, &CashBox::OnClicked);
  _sellNumber = GameStateUtils::GetBankSalesCount();
  StartRoutine(SetupPrice());
}

Routine CashBox::SetupPrice() {
  while (true) {
    int rate = GetRandomRate();
    while (!MayShow(rate)) rate = GetRandomRate();
    SetCurrentPrice(rate);
    _controller->Setup(static_cast<float>(rate));
    _onPriceChange();
    co_await Seconds(Random::Range(kMinPriceSeconds, kMaxPriceSeconds));
  }
}

int CashBox::GetRandomRate() const {
  const int rate = BankUtils::RollRate();
  return _vip ? Saturate<int>(RoundToEven(static_cast<float>(rate) * BankUtils::kVipFactor)) : rate;
}

bool CashBox::MayShow(int rate) const {
  if (IsGood(rate)) return true;
  if (!Context::Features().IsAvailable(GameExtensionType::EXTENSION_BAD_COURSES)) return false;
  // Until the first sale, some window always has a good rate.
  return _sellNumber > 0 || std::ranges::any_of(_cashBoxes, [this](const Ref<CashBox>& box) {
           return box && box.Get() != this && IsGood(box->_currentRate);
         });
}

void CashBox::SetCurrentPrice(int rate) {
  _currentRate = (_vip || _proPass) && !IsGood(rate) ? BankUtils::RollGoodRate() : rate;
  _priceText->SetText("$" + std::to_string(rate));
  _priceText->SetColor(_colors.at(GradeOf(rate)));
  _button->ChangeSprite(GradeOf(rate));
  _light->SetActive(IsGood(rate));
}

void CashBox::OnClicked() {
  if (Input::TouchCount() == 1) _callback(this, _currentRate);
}

}  // namespace Korvane::Gushmore
