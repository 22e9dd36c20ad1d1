#include "locations/bank/bank_location.h"

#include "core/audio/play_sound.h"
#include "core/boot/context.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"

namespace Korvane::Gushmore {
namespace {

constexpr float kHighestBadRate = 41;
constexpr float kLowestGoodRate = 51;

}  // namespace

void BankLocation::SellProduct(float rate, double count) {
  if (count > 0) {
    PlaySound("money_up", 0.6F);
    Context::Wallet().AppendCounterValue(CounterType::MONEY, rate * count / 100, 0, "bank_sell_product");
  }
  if (rate <= kHighestBadRate) Messenger::Broadcast(MessengerKeys::BAD_RATE_SELL_OIL);
  if (rate >= kLowestGoodRate) Messenger::Broadcast(MessengerKeys::GOOD_RATE_SELL_OIL);
}

}  // namespace Korvane::Gushmore
