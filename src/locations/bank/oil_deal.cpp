#include "locations/bank/oil_deal.h"

#include "core/adverts/ads_helper.h"
#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/save/abstract_data_helper.h"
#include "core/sessions/game_state_utils.h"
#include "core/sessions/session_utils.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "locations/bank/bank_utils.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kSellCountKey = "SELL_COUNT_KEY";
constexpr std::int64_t kDealsPerInterstitial = 3;

std::int64_t Cents(const OilDeal& deal) {
  return Saturate(static_cast<float>(SaturatingMultiply(deal.rate, Saturate(deal.oil))));
}

}  // namespace

std::int64_t OilDeal::Income() const { return Cents(*this) / 100; }

std::int64_t OilDeal::Bonus() const { return SaturatingMultiply(Cents(*this), multiplier - 1) / 100; }

void OilDeal::Settle() const {
  onApply(PaidRate(), oil);
  GameStateUtils::AppendSalesCount();
  SessionUtils::SetSellDiamondsActiveAds(0);
  AnalyticsUtils::SendNestedEvent("bank_deal", {multiplier == 1 ? "bank_deal_casual" : "bank_deal_x3",
                                                ToText(BankUtils::CalcMoney(PaidRate(), oil))});
  Messenger::Broadcast(MessengerKeys::BANK_SELLS_COUNT_CHANGED);
}

void OilDeal::CheckInterstitial() {
  Log::Info("SELL INTER");
  std::int64_t deals = SaturatingAdd(Context::DataHelper().GetLong(kSellCountKey), 1);
  Log::Info("SELL INTER : {}", deals);
  if (deals >= kDealsPerInterstitial) {
    Log::Info("SELL INTER >= 3");
    deals = 0;
    Context::AdsHelper().ShowInterstitialIfNeed();
  }
  Context::DataHelper().SetLong(kSellCountKey, deals);
}

}  // namespace Korvane::Gushmore
