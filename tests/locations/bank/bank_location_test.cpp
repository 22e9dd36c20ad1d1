/*
 * Tests the bank scene, where oil is sold at the changing rates of three windows and where a
 * bribe, a visitor, a video and a diamond sale offer other ways to money. Enter takes the number
 * of earlier sales and a callback that prepares the state before play. Rates are watched over
 * time, rolled directly in bulk or forced with SetCurrentPrice, depending on whether timing,
 * spread or display is in question. Rates fall into three bands, up to 41, 42 to 51, and from 52,
 * and many expectations rest on these edges.
 */
#include "locations/bank/bank_location.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/extensions/game_extension_utils.h"
#include "core/grants/game_balance_utils.h"
#include "core/premium/prem_purchase_utils.h"
#include "engine/input/hit_test.h"
#include "engine/inspect/inspector.h"
#include "engine/render/sprite_graphic.h"
#include "engine/render/sprite_opacity.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "locations/bank/bank_test.h"
#include "locations/bank/bank_utils.h"
#include "locations/bank/cash_box.h"
#include "locations/table/location_type.h"
#include "support/adverts.h"
#include "tutorial/characters/tutorial_person_controller.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

class BankLocationTest : public BankTest {
 protected:
  /// The lowest and the highest rate that each moment of half a minute offers.
  std::vector<std::ranges::minmax_result<int>> WatchRates() {
    std::vector<std::ranges::minmax_result<int>> moments;
    for (int second = 0; second < 30; ++second) {
      std::vector<int> rates;
      for (const auto& box : Scenes::FindAll<CashBox>()) rates.push_back(box->CurrentRate());
      // The result holds copies of the two numbers, so it outlives the local list. The minmax call
      // needs at least one rate, so a scene without cash boxes must not get here.
      moments.push_back(std::ranges::minmax(rates));
      Wait(1);
    }
    return moments;
  }
};

TEST_F(BankLocationTest, RatesAreAllGoodUntilBadOnesAreOpened) {
  Enter(1, [] {
    Context::Features().SetStateForGameExtension(GameExtensionType::EXTENSION_BAD_COURSES, GameExtensionState::CLOSED);
  });
  // The extension is closed, so the lowest rate of every sampled moment must already lie in the
  // top band.
  for (const auto& rates : WatchRates()) EXPECT_GE(rates.min, 52);
}

TEST_F(BankLocationTest, BeforeTheFirstSaleSomeWindowIsAlwaysGood) {
  // With no sale made yet, low rates do appear, but at each sampled moment at least one window
  // must offer 52 or more.
  Enter(0);
  const auto moments = WatchRates();
  for (const auto& rates : moments) EXPECT_GE(rates.max, 52);
  EXPECT_TRUE(std::ranges::any_of(moments, [](const auto& rates) { return rates.min < 42; }));
}

TEST_F(BankLocationTest, RollsCoverTheBandsAndTheProKitKeepsThemGood) {
  Enter();
  const auto roll = [] {
    std::multiset<int> rates;
    // So many rolls are needed for both ends of the range to turn up. The multiset keeps them
    // sorted, so its first and last elements are the extremes.
    for (int i = 0; i < 2000; ++i) rates.insert(BankUtils::RollRate());
    return rates;
  };
  auto rates = roll();
  EXPECT_EQ(*rates.begin(), 36);
  EXPECT_EQ(*rates.rbegin(), 60);
  // Counts the rolls of 40 or less, expected to be about 51 percent. For independent rolls the
  // margin of 80 is some three and a half standard deviations, so chance alone rarely breaks it.
  EXPECT_NEAR(std::distance(rates.begin(), rates.upper_bound(40)), 1020, 80);

  PremPurchaseUtils::SetPurchased(PremPurchaseType::PRO_KIT, true);
  rates = roll();
  EXPECT_EQ(*rates.begin(), 52);
  EXPECT_EQ(*rates.rbegin(), 59);
}

TEST_F(BankLocationTest, AVipSeesAPoorRateAndIsPaidAGoodOne) {
  Enter(1, [] { PremPurchaseUtils::SetPurchased(PremPurchaseType::VIP, true); });
  // Rolls without the premium item end at 60, so a rate above that shows that the VIP's is raised.
  EXPECT_TRUE(std::ranges::any_of(WatchRates(), [](const auto& rates) { return rates.max > 60; }));

  // Only the shown price is poor: the sign says 45 and the light is off, while CurrentRate, the
  // rate that is paid, stays in the top band.
  The<CashBox>().SetCurrentPrice(45);
  EXPECT_EQ(TextOf("window1/booth/price"), "$45");
  EXPECT_FALSE(Scenes::FindNamed("window1")->Find("light")->IsActive());
  EXPECT_GE(The<CashBox>().CurrentRate(), 52);
}

TEST_F(BankLocationTest, AShownRateTakesTheColourPictureAndLightOfItsBand) {
  Enter();
  const auto hex = [](Color color) {
    // Rounding matters, as a channel stored as a fraction may land just under its whole number and
    // cutting it off would give a digit too low.
    return fmt::format("{:02x}{:02x}{:02x}", std::lround(color.r * 255), std::lround(color.g * 255),
                       std::lround(color.b * 255));
  };
  const Ref<Object> booth = Scenes::FindNamed("window1/booth");
  // The rates sit on both sides of each edge, 41 and 42, then 51 and 52, so a band that shifts by
  // one is noticed.
  const std::tuple<int, const char*, const char*> cases[] = {{41, "b72e2e", "window_red"},
                                                             {42, "ffc821", "window_yellow"},
                                                             {51, "ffc821", "window_yellow"},
                                                             {52, "8ebc2a", "window_green"}};
  for (const auto& [rate, colour, picture] : cases) {
    The<CashBox>().SetCurrentPrice(rate);
    EXPECT_EQ(hex(booth->Find("price")->Get<Text>()->GetColor()), colour) << rate;
    EXPECT_EQ(booth->Get<SpriteGraphic>()->GetSprite().Name(), std::string("locations/bank/") + picture) << rate;
    EXPECT_EQ(booth->Find("light")->IsActive(), rate >= 52) << rate;
  }
}

TEST_F(BankLocationTest, TheHandShowsTheBestRateUntilAWindowIsTapped) {
  Enter();
  const auto boxes = Scenes::FindAll<CashBox>();
  const auto shownHands = [&] {
    // Gives one character per window, in the order of the boxes, so {40, 55, 54} reads as -x- with
    // the hand at the second.
    std::string shown;
    for (const auto& box : boxes) {
      const auto hand = box->GetObject()->Find("hand");
      shown += hand->IsActive() && hand->Alpha() > 0 ? 'x' : '-';
    }
    return shown;
  };
  EXPECT_EQ(shownHands(), "---");

  const std::pair<std::array<int, 3>, const char*> cases[] = {
      {{55, 40, 40}, "x--"}, {{40, 55, 54}, "-x-"}, {{51, 53, 53}, "--x"}, {{53, 53, 52}, "--x"}};
  for (const auto& [rates, hands] : cases) {
    for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetCurrentPrice(rates.at(i));
    // Called for its effect of placing the hand; the result is not used. Before the first call no
    // hand is visible.
    The<BankLocation>().GetHighestRate();
    EXPECT_EQ(shownHands(), hands);
  }

  // The helper is switched on first, so the hands that stay hidden after four seconds show that
  // opening a deal ended it.
  The<BankLocation>().SetHighRateHelper(true);
  OpenDeal();
  Wait(4);
  EXPECT_EQ(shownHands(), "---");
}

TEST_F(BankLocationTest, AWindowIgnoresATapWhileASecondFingerIsDown) {
  Enter();
  // The second finger goes down before the tap and is lifted after it, so it rests on the screen
  // for the whole tap.
  Down({360, 330}, 1);
  Tap("window2/booth");
  Up(1);
  EXPECT_FALSE(HasDialog("SellOilDialog"));
}

TEST_F(BankLocationTest, TheBribeCostsThirtyDiamondsOnce) {
  const auto bribe = [this] {
    Tap("bribe");
    Wait(0.3);
    Tap("pay");
    Wait(0.3);
  };
  Enter();
  bribe();
  // The 20 diamonds at the start are fewer than 30, so paying changes nothing.
  EXPECT_FALSE(BankUtils::IsBribed());
  EXPECT_EQ(Diamonds(), 20);

  // Entering the bank anew clears what the failed attempt left open. This time 35 - 30 leaves 5,
  // and the restart shows that the bribe is saved.
  LoadScene("bank");
  Context::Wallet().SetCounterValue(CounterType::DIAMONDS, 35);
  bribe();
  EXPECT_EQ(Diamonds(), 5);
  Restart(0, "bank");
  EXPECT_TRUE(BankUtils::IsBribed());
  EXPECT_FALSE(CanTap("bribe"));
}

TEST_F(BankLocationTest, TheBankersFriendKeepsComingWithABetterPrice) {
  const auto awaitFriend = [this] { WaitUntil([this] { return CanTap("person"); }, "the banker's friend"); };
  Enter(1, [] { BankUtils::SetBribed(true); });
  // She is still away after 19 seconds. Once she has come she leaves again within about ten, and
  // the loop then waits for her next visits.
  Wait(19);
  EXPECT_FALSE(CanTap("person"));
  awaitFriend();
  Wait(10.2);
  EXPECT_FALSE(CanTap("person")) << "she does not wait for ever";

  // The second deal has no oil left to sell, and counts all the same.
  for (const double oil : {1000, 0}) {
    awaitFriend();
    Wait(0.5);
    // Taken before the tap, so that the rate she speaks can be compared with the one in the deal.
    const std::string speech = TextOf("words/speech");
    Tap("person");
    Wait(0.3);
    // The conversion throws unless the text starts with a number, so this label must not carry the
    // dollar sign that the windows show.
    const int rate = std::stoi(TextOf("rate/price"));
    EXPECT_THAT(rate, testing::AllOf(testing::Ge(70), testing::Le(74)));
    EXPECT_THAT(speech, testing::HasSubstr(std::to_string(rate)));
    const double before = Money();
    ConfirmDeal();
    Wait(1.7);
    // The rate is the price of 100 units: 1000 oil at 72 brings 720. The first deal sells all of
    // it, so the second must leave the money unchanged.
    EXPECT_EQ(Money() - before, rate * oil / 100);
  }
  // One earlier sale from Enter plus the two deals here, the one without oil included.
  EXPECT_EQ(GameStateUtils::GetBankSalesCount(), 3);
}

TEST_F(BankLocationTest, TheBankersFriendTakesNoTapBesideHer) {
  Enter(1, [] { BankUtils::SetBribed(true); });
  WaitUntil([this] { return CanTap("person"); }, "the banker's friend");
  const Ref<Object> person = Scenes::FindNamed("person");
  const Ref<Object> picture = Scenes::FindNamed("person/picture");
  const Sprite sprite = picture->Get<Image>()->GetSprite();
  const Rect rect = picture->WorldRect();
  // Her upper half, above her cloud: clear around her hat, solid on her face.
  std::optional<Vec2> clear;
  std::optional<Vec2> solid;
  for (float x = 0.05F; x < 1; x += 0.05F) {
    for (float y = 0.55F; y < 1; y += 0.05F) {
      const float opacity = SpriteOpacity::At(sprite, {x, y});
      if (opacity == 0 && !clear) clear = rect.At({x, y});
      if (opacity == 1 && !solid) solid = rect.At({x, y});
    }
  }
  // Stops the test if either point was not found, since both are dereferenced below.
  ASSERT_TRUE(clear && solid);
  const HitTest test;
  EXPECT_EQ(PressTarget(test.At(*solid)), person);
  EXPECT_NE(PressTarget(test.At(*clear)), person) << "a tap beside her must reach the bank";
}

TEST_F(BankLocationTest, TheBankersFriendLeavesTheWindowsServicesAndButtonsInSight) {
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}}) {
    SCOPED_TRACE(size.y);
    // The size must be set before Enter, which starts the game with it.
    options.size = size;
    Enter();
    Gushmore::Dialogs().ShowTutorialDialog(LocationType::BANK, "bank_better_price_message", 72, nullptr, 0);
    Wait(0.6);
    std::vector<Ref<Object>> inSight{Scenes::FindNamed("window1/booth"), Scenes::FindNamed("window2/booth"),
                                     Scenes::FindNamed("window3/booth")};
    for (const auto& button : Scenes::FindAll<Button>()) {
      // Buttons that belong to her own dialog are left out, as they naturally lie over her cloud.
      if (!button->GetObject()->GetInParents<TutorialPersonController>()) inSight.push_back(button->GetObject());
    }
    for (const char* part : {"person/picture", "person/cloud"}) {
      const Rect her = Inspector::PixelRect(*Scenes::FindNamed(part));
      for (const auto& object : inSight) {
        const Vec2 shared = her.Intersection(Inspector::PixelRect(*object)).Size();
        // Unlike a mere touch on one side, an overlap counts only when it has both width and
        // height, so objects that just meet are accepted.
        EXPECT_FALSE(shared.x > 0 && shared.y > 0) << part << " over " << object->Path();
      }
    }
  }
}

TEST_F(BankLocationTest, AVideoPaysATenthOfADiamond) {
  Enter();
  WaitForAdverts(*this);
  Tap("moneyForVideo");
  Wait(0.3);
  Tap("positive");
  // Agreeing to the video pays nothing yet; the money arrives once it has been watched.
  EXPECT_EQ(Money(), 0);
  WatchVideo(*this);
  // The comparison is exact, and 0.1F differs slightly from 0.1 when widened to double, so the
  // suffix is part of the expected value.
  EXPECT_EQ(Money(), GameBalanceUtils::GetDiamondPrice() * 0.1F);
}

TEST_F(BankLocationTest, DiamondsAreChosenDigitByDigitAndSold) {
  Enter(1, [] { Context::Wallet().SetCounterValue(CounterType::DIAMONDS, 123); });
  Tap("sellDiamonds");
  Wait(0.3);
  EXPECT_EQ(TextOf("diamonds/amounts/amount"), "-123");

  // The step shrinks with the amount: 123 drops by 100 to 23, then by tens to 3, then by ones to
  // 0. A tap past either end, at 123 or at 0, changes nothing.
  const std::pair<const char*, const char*> steps[] = {{"more", "-123"}, {"less", "-23"}, {"less", "-13"},
                                                       {"less", "-3"},   {"less", "-2"},  {"less", "-1"},
                                                       {"less", "0"},    {"less", "0"}};
  for (const auto& [button, shown] : steps) {
    Tap(button);
    EXPECT_EQ(TextOf("diamonds/amounts/amount"), shown);
  }
  // Ten steps of one, nine of ten, and a last that cannot add a hundred.
  for (int step = 0; step < 20; ++step) Tap("more");
  Tap("answers/sell");
  // Of 123 diamonds 111 are sold, and each brings the full diamond price.
  EXPECT_EQ(Diamonds(), 12);
  EXPECT_EQ(Money(), 111 * GameBalanceUtils::GetDiamondPrice());
  EXPECT_FALSE(HasDialog("SellDiamondsDialog"));
}

}  // namespace
}  // namespace Korvane::Gushmore
