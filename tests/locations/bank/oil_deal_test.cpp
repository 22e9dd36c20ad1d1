/*
 * Sells oil through the bank's dialog, through a contract and by direct calls, and checks what
 * reaches the wallet and when. A confirmed deal takes the oil first and pays between 1.4 and 1.7
 * seconds later, so the waits decide which side of the payment a check sees. The rate is the price
 * of 100 units: the 1,000 oil from Enter earns ten times the rate. Tests that read the log raise
 * its level for the capture and lower it again.
 */
#include "locations/bank/oil_deal.h"

#include <algorithm>
#include <string>

#include "core/messaging/messenger.h"
#include "core/premium/prem_purchase_utils.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/log.h"
#include "locations/bank/bank_location.h"
#include "locations/bank/bank_test.h"
#include "locations/contracts/contract_dialog.h"
#include "locations/contracts/contract_utils.h"
#include "locations/table/location_utils.h"
#include "support/adverts.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/flights/flying_icon.h"

namespace Korvane::Gushmore {
namespace {

using OilDealTest = BankTest;

TEST_F(OilDealTest, TakesTheOilAtOnceAndPaysAMomentLater) {
  // Two sales are already on this counter, so the deal below is the third and sets it back to
  // zero.
  Enter(1, [] { Context::DataHelper().SetLong("SELL_COUNT_KEY", 2); });
  const int rate = OpenDeal();
  EXPECT_EQ(TextOf("oil/amounts/amount"), "-1K");
  EXPECT_EQ(TextOf("income/amounts/amount"), "+" + std::to_string(rate * 10));
  EXPECT_FALSE(CanTap("answers/sell"));

  ConfirmDeal();
  const Vec2 oilCounter = Scenes::FindTagged("OilMultiplierTarget")->Position();
  // Counted right after the tap, while the 20 icons are still within 0.3 units of the counter.
  EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<FlyingIcon>(),
                                  [&](const Ref<FlyingIcon>& icon) {
                                    return Distance(icon->GetObject()->Position(), oilCounter) < 0.3F;
                                  }),
            20)
      << "the oil leaves from the oil counter";
  // At 1.4 seconds the oil is gone but the money has not landed; 0.3 seconds later it has.
  Wait(1.4);
  EXPECT_EQ(Oil(), 0);
  EXPECT_EQ(Money(), 0);
  Wait(0.3);
  EXPECT_EQ(Money(), rate * 10);
  EXPECT_EQ(GameStateUtils::GetBankSalesCount(), 2);
  EXPECT_EQ(Context::DataHelper().GetLong("SELL_COUNT_KEY"), 0);
  EXPECT_THAT(AnalyticsEvents(), testing::IsSupersetOf({"ui_bank_deal_show", "oil_sell"}));

  // The first sale emptied the tank, so another window shows a message instead of a deal.
  Tap("window1/booth");
  Wait(0.5);
  EXPECT_FALSE(HasDialog("SellOilDialog"));
  EXPECT_TRUE(Shows("no oil"));
}

TEST_F(OilDealTest, EveryThirdDealEndsInAnInterstitial) {
  Enter(1, [] { LocationUtils::SetVisits(LocationType::DESERT, 1); });
  Wait(121);
  for (int deal = 1; deal <= 3; ++deal) {
    // Each sale takes all the oil, and without a refill the next window would open no deal.
    Context::Wallet().SetCounterValue(CounterType::OIL, 10);
    OpenDeal();
    ConfirmDeal();
    // The capture spans only this deal's payment, so the log holds the running count of one deal
    // and the threshold line on the third alone.
    Log::SetLevel(Log::Level::Info);
    testing::internal::CaptureStderr();
    Wait(1.8);
    Log::SetLevel(Log::Level::Error);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CanTap("advert_close"), deal == 3) << deal;
    EXPECT_THAT(log, testing::HasSubstr("SELL INTER\n"));
    EXPECT_THAT(log, testing::HasSubstr("SELL INTER : " + std::to_string(deal) + "\n"));
    EXPECT_EQ(log.find("SELL INTER >= 3") != std::string::npos, deal == 3) << deal;
  }
}

TEST_F(OilDealTest, TheFirstDealCanOnlyBeConfirmed) {
  // Zero earlier deals make this the first, which offers neither a video nor a way to close the
  // dialog.
  Enter(0);
  OpenDeal();
  EXPECT_TRUE(CanTap("answers/sell"));
  EXPECT_FALSE(CanTap("videoX2"));
  EXPECT_FALSE(CanTap("close"));
  Tap(Vec2{360, 1200});
  EXPECT_TRUE(HasDialog("SellOilDialog"));
}

TEST_F(OilDealTest, VideosMultiplyTheRateUntilADealIsMade) {
  Enter();
  WaitForAdverts(*this);
  OpenDeal();
  Tap("videoX2");
  WatchVideo(*this);
  // Closing makes no sale, so the oil stays and the doubling earned by the video carries over to
  // the next dialog.
  Tap("close");
  EXPECT_EQ(Oil(), 1000);

  const int rate = OpenDeal();
  // The rate is shown without the multiplier. At double pay the bonus is one extra income, ten
  // times the rate.
  EXPECT_EQ(TextOf("bonus"), "+" + std::to_string(rate * 10));
  Tap("videoX3");
  WatchVideo(*this);
  EXPECT_FALSE(CanTap("videoX2") || CanTap("videoX3"));
  ConfirmDeal();
  Wait(1.7);
  // The triple replaces the double instead of multiplying it: 1,000 oil pays 30 times the rate,
  // not 60.
  EXPECT_EQ(Money(), rate * 30);

  // The sale used up the multiplier, so the next deal offers the videos again.
  Context::Wallet().SetCounterValue(CounterType::OIL, 10);
  OpenDeal();
  EXPECT_TRUE(CanTap("videoX2"));
}

TEST_F(OilDealTest, LeavingPausingOrQuittingInBetweenPaysExactlyOnce) {
  const std::function<void()> interruptions[] = {
      [this] {
        Tap("transferButton");
        UntilScene("home");
      },
      [this] { Away(0.1); },
      [this] { Restart(); },
  };
  Enter();
  double earned = 0;
  // Starts at the one deal that Enter recorded; the three rounds then reach 2, 3 and 4.
  std::int64_t deals = 1;
  for (const auto& interrupt : interruptions) {
    // The first interruption ends at home, so each round loads the bank afresh.
    LoadScene("bank");
    Wait(0.6);
    Context::Wallet().SetCounterValue(CounterType::OIL, 1000);
    earned += OpenDeal() * 10;
    ConfirmDeal();
    interrupt();
    // The interruption itself must bring the payment forward. The second check, after the usual
    // delay has passed, shows that it is not paid again.
    EXPECT_EQ(Money(), earned);
    Wait(2);
    EXPECT_EQ(Money(), earned);
    EXPECT_EQ(GameStateUtils::GetBankSalesCount(), ++deals);
  }
}

TEST_F(OilDealTest, TheFirstContractIsFreeAndTheNextCostsAVideo) {
  Enter();
  WaitForAdverts(*this);
  const int rate = OpenDeal();
  Tap("contractRow/contract");
  Wait(0.3);
  EXPECT_THAT(Dialogs(), testing::ElementsAre("CompleteContractDialog"));
  EXPECT_EQ(TextOf("rate/price"), std::to_string(rate));
  EXPECT_EQ(Oil(), 1000);
  Tap("ok");
  Tap("contractButton");
  // A contract sale pays at once, without the delay of a dialog deal, and leaves the count of bank
  // sales unchanged.
  EXPECT_EQ(Money(), rate * 10);
  EXPECT_EQ(GameStateUtils::GetBankSalesCount(), 1);

  The<OilDialogsContainer>().ShowSellProductDialog(74, 1, nullptr);
  Wait(0.3);
  Tap("contractRow/contract");
  // The earlier contract keeps its rate until the video has been watched; only then does 74
  // replace it.
  EXPECT_EQ(ContractUtils::GetContractCourse(), rate);
  WatchVideo(*this);
  EXPECT_EQ(ContractUtils::GetContractCourse(), 74);
  EXPECT_THAT(Dialogs(), testing::ElementsAre("CompleteContractDialog"));
}

TEST_F(OilDealTest, AnOfferedContractCostsAVideoUnlessAdvertsAreOff) {
  const auto offer = [this](float rate) {
    The<OilDialogsContainer>().Open<ContractDialog>(ContractDialog::kTemplate,
                                                    [rate](ContractDialog& dialog) { dialog.Setup(rate); });
    Wait(0.3);
  };
  Enter();
  WaitForAdverts(*this);
  OpenDeal();
  offer(55.5F);
  Tap("sign");
  EXPECT_FALSE(ContractUtils::IsEnabled());
  Log::SetLevel(Log::Level::Info);
  testing::internal::CaptureStderr();
  WatchVideo(*this);
  // The fraction of the offered 55.5 is dropped, not rounded up to 56.
  EXPECT_EQ(ContractUtils::GetContractCourse(), 55);

  PremPurchaseUtils::SetPurchased(PremPurchaseType::NO_ADS, true);
  // With adverts off the offer is signed as soon as it opens, so there is no button to tap and no
  // dialog left.
  offer(60);
  Log::SetLevel(Log::Level::Error);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(ContractUtils::GetContractCourse(), 60);
  EXPECT_THAT(Dialogs(), testing::IsEmpty());
  constexpr std::string_view kSigned = "info: CONTRACT WATCH VIDEO\n";
  int signings = 0;
  // Each search starts one character past the last match, so it finds the next signing and not the
  // same one again.
  for (auto at = log.find(kSigned); at != std::string::npos; at = log.find(kSigned, at + 1)) ++signings;
  EXPECT_EQ(signings, 2) << "each signing is logged";
}

TEST_F(OilDealTest, ASaleIsNotRoundedAndAnnouncesBadAndGoodRates) {
  Enter();
  std::string heard;
  auto* listener = &The<BankLocation>();
  Messenger::AddListener(MessengerKeys::BAD_RATE_SELL_OIL, listener, [&] { heard += "bad "; });
  Messenger::AddListener(MessengerKeys::GOOD_RATE_SELL_OIL, listener, [&] { heard += "good "; });
  // Selling no oil still announces the rate: 41 is bad, 51 is good, and 42 and 50 are the silent
  // edges between them.
  for (const float rate : {41.0F, 42.0F, 50.0F, 51.0F}) BankLocation::SellProduct(rate, 0);
  EXPECT_EQ(heard, "bad good ");

  // 1234 * 55 / 100 = 678.7, and the fraction reaches the wallet.
  BankLocation::SellProduct(55, 1234);
  EXPECT_DOUBLE_EQ(Money(), 678.7);
}

TEST_F(OilDealTest, HugeAmountsSaturateOnShowAndArePaidInFull) {
  Enter(1, [] { Context::Wallet().SetCounterValue(CounterType::OIL, 1e30); });
  const OilDeal deal{.rate = 60, .oil = 1e30, .multiplier = 3, .onApply = nullptr};
  // The true income would be 6e29 or more, too large for a 64-bit integer, so the shown values
  // stop at this cap.
  EXPECT_EQ(deal.Income(), INT64_MAX / 100);
  EXPECT_EQ(deal.Bonus(), INT64_MAX / 100);

  const int rate = OpenDeal();
  ConfirmDeal();
  Wait(1.7);
  // The wallet holds a double, so the payment is not capped: 1e30 / 100 times the rate.
  EXPECT_DOUBLE_EQ(Money(), rate * 1e28);
}

}  // namespace
}  // namespace Korvane::Gushmore
