/*
 * Plays the casino through its own buttons: tickets, the cashier, bets, roulette, slots and the
 * beetle race. Visit() enters the casino with known amounts and listens for finished games, whose
 * outcomes gather in one list that AwaitResult() and HasWonAndLost() read. The game tests play
 * until they have seen both a win and a loss, or give up after 30 games. What is seen on the
 * screen, such as the pocket beside the ball or the symbols on the line, is then compared with the
 * change in the wallet.
 */
#include <map>
#include <set>

#include "casino/betting/make_bet_dialog.h"
#include "casino/bugs/bug_runner.h"
#include "casino/slots/slots_dialog.h"
#include "casino/slots/slots_reel.h"
#include "casino/slots/slots_utils.h"
#include "casino/wallet/casino_utils.h"
#include "core/boot/context.h"
#include "core/grants/game_balance_utils.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/inspect/inspector.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "support/adverts.h"
#include "support/game_test.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {
namespace {

using enum CounterType;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class CasinoTest : public GameTest, public Tracked {
 protected:
  // The amounts are set after the game has started, so what the "early" profile holds of them does
  // not matter.
  void Visit(double tokens = 100, double tickets = 3) {
    Play("early", "casino");
    Set(CASINO_TOKENS, tokens);
    Set(CASINO_TICKETS, tickets);
    Messenger::AddListener(MessengerKeys::CASINO_GAME_PLAYED, this,
                           [this](const Bundle& game) { results.push_back(game.Get<bool>(MessengerKeys::RESULT)); });
  }

  /// Taps each control once its dialog has come to rest.
  void Taps(const std::vector<std::string>& controls) {
    for (const std::string& control : controls) {
      Wait(0.3);
      Tap(control);
    }
  }

  // Waits for one result more than there are at the time of the call, so it must be called before
  // the game ends; a result that has already come in is not counted.
  bool AwaitResult() {
    WaitUntil([this, count = results.size()] { return results.size() > count; }, "the end of the game");
    return results.back();
  }

  static double Has(CounterType type) { return Context::Wallet().GetCounterValue(type); }
  static void Set(CounterType type, double amount) { Context::Wallet().SetCounterValue(type, amount); }

  // Judges by the picture alone, so that a wrong drawing cannot hide behind a right result. Pocket
  // 0 is the first candidate and the other nine have to be strictly nearer to replace it.
  static int NumberBesideBall() {
    const auto distance = [](int number) {
      return Distance(Scenes::FindNamed(Concat("pocket", number))->Position(), Scenes::FindNamed("ball")->Position());
    };
    int nearest = 0;
    for (int number = 1; number < 10; ++number) nearest = distance(number) < distance(nearest) ? number : nearest;
    return nearest;
  }

  // Reads the stopped reels from their sprites. A sprite that is not in the table makes at() throw
  // instead of passing for a blank.
  static SlotsUtils::Results SymbolsOnLine() {
    using enum SlotsPrizeType;
    const std::map<std::string, SlotsPrizeType> symbols{
        {"icons/diamond", Diamond}, {"icons/oil", Oil},     {"casino/symbol_barrel", OilOneWord},
        {"icons/token", Token},     {"icons/money", Money}, {"casino/symbol_barrels", OilThreeWords},
        {"icons/music", Music}};
    SlotsUtils::Results shown{};
    for (int reel = 0; reel < SlotsUtils::kReels; ++reel) {
      for (const auto& cell : Scenes::FindNamed(Concat("reel", reel + 1))->Children()) {
        // Cells are placed relative to their reel, so the one on the line is the one whose height
        // is within 1 of zero.
        if (!cell->Name().starts_with("cell") || std::abs(cell->LocalPosition().y) > 1) continue;
        shown.at(reel) = symbols.at(cell->Get<Image>()->GetSprite().Name());
      }
    }
    return shown;
  }

  static float TableGreyscale() { return Scenes::FindNamed("table/number7")->Get<Image>()->Greyscale(); }

  // A set of bools can hold two values at most, so a size of 2 means that both a win and a loss
  // have come up.
  bool HasWonAndLost() const { return std::set<bool>(results.begin(), results.end()).size() == 2; }

  std::vector<bool> results;
};

TEST_F(CasinoTest, TheRobotGivesFiveTicketsADayAndKeepsOneGrantedDuringTheirFlight) {
  Visit(0, 0);
  EXPECT_FALSE(CanTap("collectTickets"));
  Wait(2.1);
  Tap("collectTickets");
  Taps({"ticketsButton", "ads"});
  // The robot's five are still flying and the advert's one has been granted meanwhile, yet the
  // wallet must not show either of them.
  ASSERT_EQ(Has(CASINO_TICKETS), 0);
  Wait(4);
  // The advert's ticket is not swallowed by the robot's five: it waits to be collected by the next
  // tap.
  EXPECT_EQ(Has(CASINO_TICKETS), 5);
  EXPECT_TRUE(CasinoUtils::IsDailyTicketsTaken());

  // Leaving while they fly loses none, and the same day grants no more.
  Tap("collectTickets");
  Restart(0, "casino");
  Wait(2.1);
  // The ticket that was in flight at the restart has arrived: 5 + 1 = 6.
  EXPECT_EQ(Has(CASINO_TICKETS), 6);
  EXPECT_FALSE(CanTap("collectTickets"));
}

TEST_F(CasinoTest, OnlyTheFirstAdvertTicketNeedsNoVideo) {
  Visit();
  WaitForAdverts(*this);
  Taps({"ticketMachine", "ads", "ticketMachine", "ads"});
  // The second advert has been asked for but its video has not been watched, so its ticket is
  // still missing; it makes the 7 below.
  EXPECT_EQ(CasinoUtils::GetTicketsAmount(), 6);
  WatchVideo(*this);
  Wait(1);
  EXPECT_EQ(CasinoUtils::GetTicketsAmount(), 7);
}

TEST_F(CasinoTest, AGameNeedsATicketAndAllButTheWheelNeedTokens) {
  Visit(0, 0);
  Taps({"fortuneWheel"});
  EXPECT_TRUE(Shows("No tickets"));
  Back();
  Set(CASINO_TICKETS, 1);
  // There is a ticket now, so the missing tokens are what stops the game, and the ticket must
  // survive the refusal for the wheel below.
  Taps({"slotMachine"});
  EXPECT_TRUE(Shows("No tokens"));
  Back();
  // Declining the question keeps the ticket; it is spent only on consent.
  Taps({"fortuneWheel", "negative"});
  EXPECT_EQ(Has(CASINO_TICKETS), 1);
  Taps({"fortuneWheel", "positive"});
  EXPECT_EQ(Has(CASINO_TICKETS), 0);
}

TEST_F(CasinoTest, TheCashierBuysAndSellsAtOnePrice) {
  Visit(0);
  Set(MONEY, 2500);
  // At 1000 a token, 2500 pays for two. The third plus brings up the message and leaves the count
  // at two, hence the price of 2K.
  Taps({"cashier", "plus", "plus", "plus"});
  EXPECT_TRUE(Shows("Not enough money"));
  EXPECT_EQ(TextOf("price/label"), "-2K");
  Taps({"confirm"});
  EXPECT_EQ(Has(MONEY), 500);
  EXPECT_EQ(Has(CASINO_TOKENS), 2);

  Taps({"tokensButton", "sell", "minus"});
  EXPECT_EQ(TextOf("count/label"), "-1");
  Taps({"confirm"});
  // Selling one token gives back the full 1000 on top of the 500 that were left.
  EXPECT_EQ(Has(MONEY), 1500);
  EXPECT_EQ(Has(CASINO_TOKENS), 1);
}

TEST_F(CasinoTest, TokensThatWereNotPaidForAreNeitherCreditedNorReported) {
  Visit(0);
  Set(MONEY, 2000);
  Set(DIAMONDS, 1000);
  Taps({"cashier", "max"});
  // The money shrinks after the amount was chosen, so two tokens at 1000 each are suddenly 100
  // short and confirming leads to an offer instead of a trade.
  Set(MONEY, 1900);
  Taps({"confirm"});
  Back();
  EXPECT_EQ(Has(CASINO_TOKENS), 0);
  EXPECT_THAT(AnalyticsEvents(), Not(Contains("bar_tokens_trade")));

  // The trade is still open after the refused offer. This time one diamond is changed into money:
  // 1900 plus its price, minus 2000, leaves the price less 100.
  Taps({"confirm", "ok"});
  EXPECT_EQ(Has(CASINO_TOKENS), 2);
  EXPECT_EQ(Has(MONEY), GameBalanceUtils::GetDiamondPrice() - 100);
  EXPECT_EQ(Has(DIAMONDS), 999);
  EXPECT_THAT(AnalyticsEvents(), Contains("bar_tokens_trade"));
}

TEST_F(CasinoTest, BetsStartFromTheLastOneAndStayWithinTheFreeTokens) {
  Visit(125);
  CasinoUtils::SetLastBet(100);
  Taps({"rouletteTable", "positive", "start"});
  EXPECT_TRUE(Shows("Place your bet"));
  Taps({"red", "plus"});
  // The bet opens at the last one, 100, and a single plus takes it to 111.
  EXPECT_EQ(TextOf("count/label"), "111");
  Taps({"confirm", "number7"});
  // Of 125 tokens 111 are on red, so the proposal is cut to the remaining 14. After that nothing
  // is free and tapping blue opens no dialog.
  EXPECT_EQ(TextOf("count/label"), "14");
  Taps({"confirm", "blue"});
  EXPECT_THAT(Dialogs(), ElementsAre("RouletteDialog"));
  // The stake of 111 on red pays threefold.
  EXPECT_EQ(TextOf("prize/value"), "333");
  EXPECT_FALSE(CanTap("close"));
  // Placed bets are merely reserved; the wallet is charged when the wheel starts.
  EXPECT_EQ(Has(CASINO_TOKENS), 125);

  // A confirmed exit loses the stakes.
  Taps({"start"});
  Back();
  Taps({"positive"});
  // Gives the abandoned spin ample time to pay out, which it must not do.
  Wait(10);
  EXPECT_EQ(Has(CASINO_TOKENS), 0);
  EXPECT_EQ(Has(CASINO_TICKETS), 2);
}

TEST_F(CasinoTest, RoulettePaysForThePocketThatTheBallIsSeenIn) {
  Visit();
  while (!HasWonAndLost() && results.size() < 30) {
    if (results.empty()) Taps({"rouletteTable", "positive"});
    const double before = Has(CASINO_TOKENS);
    // A first bet is one token and the later ones repeat it, so each round stakes exactly three.
    Taps({"red", "confirm", "number7", "confirm", "number0", "confirm"});
    EXPECT_EQ(TableGreyscale(), 0);
    Taps({"start"});
    EXPECT_EQ(TextOf("multiplier"), "x12");
    Wait(0.1);
    EXPECT_EQ(TableGreyscale(), 1) << "the table is grey while the wheel turns";
    const bool won = AwaitResult();
    EXPECT_EQ(TableGreyscale(), 0);
    // Winnings by pocket: 0 pays 10 for its own number, 1 and 4 pay 3 as red, and 7 is red as well
    // as chosen, 3 + 9 = 12, which is also the x12 shown before.
    const std::array<int, 10> prizes{10, 3, 0, 0, 3, 0, 0, 12, 0, 0};
    const int prize = prizes.at(NumberBesideBall());
    // An assertion, because a wrong outcome would make the rest look for a prize window that is
    // not there. On pocket 1 the player wins 3 for a stake of 3, which still counts as won.
    ASSERT_EQ(won, prize > 0);
    if (won) {
      Wait(0.3);
      EXPECT_EQ(TextOf("value/label"), Concat("+", prize));
      Tap("neutral");
    }
    Wait(2);
    EXPECT_EQ(Has(CASINO_TOKENS), before - 3 + prize);
  }
  EXPECT_TRUE(HasWonAndLost());
}

TEST_F(CasinoTest, SlotsPayForTheSymbolsOnTheLineEvenIfThePlayerHurries) {
  Visit();
  Taps({"slotMachine", "positive"});
  double expected = 100;
  while (!HasWonAndLost() && results.size() < 30) {
    Taps({"start"});
    // Checked before the new bet is confirmed, so the prize of the spin before must have arrived
    // by now although the player went on at once.
    EXPECT_EQ(Has(CASINO_TOKENS), expected);
    Taps({"confirm", "pull"});
    AwaitResult();
    Wait(0.25);
    // Each spin costs one token: a multiplier of 3 raises the balance by 2, a blank lowers it by
    // 1.
    expected += SlotsUtils::GetMultiplier(SymbolsOnLine()) - 1;
  }
  EXPECT_TRUE(HasWonAndLost());

  do {
    Taps({"start", "confirm", "start"});
  } while (!AwaitResult());
  // The win is known but not yet credited; leaving at this moment has to pay it out all the same.
  const double unpaid = Has(CASINO_TOKENS);
  Taps({"close", "positive"});
  EXPECT_FALSE(HasDialog("SlotsDialog"));
  EXPECT_GT(Has(CASINO_TOKENS), unpaid);
}

TEST_F(CasinoTest, TheSlotsWindowTellsHowTheSpinWentUntilTheNextBet) {
  Visit();
  Taps({"slotMachine", "positive", "start", "confirm", "pull"});
  AwaitResult();
  Wait(1.5);
  const Ref<Object> note = Scenes::FindNamed("SlotsDialog/panel/note");
  EXPECT_TRUE(note->IsActive());
  EXPECT_LT(Distance(note->Position(), Scenes::FindNamed("machine/bet")->Position()), 0.01)
      << "the word on the spin stands where the bet and the prize stood";

  Taps({"start", "confirm"});
  EXPECT_FALSE(note->IsActive()) << "it would cover the new bet";
}

TEST_F(CasinoTest, TheRacePaysFourfoldWhenTheChosenBeetleIsInFront) {
  Visit();
  Taps({"bugTable", "positive"});
  while (!HasWonAndLost() && results.size() < 30) {
    const double before = Has(CASINO_TOKENS);
    Taps({"betOn2", "confirm", "betOn0", "start"});
    // One token is gone, not two: once a bet is confirmed, tapping another beetle adds none.
    EXPECT_EQ(Has(CASINO_TOKENS), before - 1);
    const bool won = AwaitResult();
    const auto bugs = Scenes::FindAll<BugRunner>();
    const auto leader = std::ranges::max_element(bugs, {}, [](auto& bug) { return bug->GetObject()->Position().y; });
    // The place in the list serves as the beetle's number, so index 2 is the one bet on. The stake
    // is not returned separately: a win makes 4 - 1 = 3 more than before.
    EXPECT_EQ(won, leader - bugs.begin() == 2);
    EXPECT_EQ(Has(CASINO_TOKENS), before - 1 + (won ? 4 : 0));
    // The next round can begin only after the table has been made ready again.
    WaitUntil([this] { return CanTap("start"); }, "the start button");
  }
  EXPECT_TRUE(HasWonAndLost());
  EXPECT_EQ(TextOf("tokens/label"), ToText(Has(CASINO_TOKENS)));
}

TEST_F(CasinoTest, AFirstBetIsOneTokenAndStartingAfreshProposesAllOrTheLastBet) {
  Visit(40);
  Taps({"bugTable", "positive", "betOn0"});
  EXPECT_EQ(TextOf("count/label"), "1");
  // Without a last bet all 40 tokens are proposed, a last bet of 7 is repeated, and one of 500 is
  // cut to the 40 there are.
  for (const auto& [lastBet, proposed] : {std::pair{0, "40"}, {7, "7"}, {500, "40"}}) {
    CasinoUtils::SetLastBet(lastBet);
    The<MakeBetDialog>().ToggleTokens();
    EXPECT_EQ(TextOf("count/label"), proposed);
  }
}

TEST_F(CasinoTest, AGamesNoteCoversTheNavigationWholeOrLeavesItBe) {
  for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}}) {
    SCOPED_TRACE(size.y);
    options.size = size;
    Visit();
    // The namespace is needed because the plain name, used above for the roulette, gives the list
    // of open dialogs.
    Gushmore::Dialogs().ShowSlotsDialog();
    Wait(0.6);
    Scenes::Find<SlotsDialog>()->ShowToast("casino_no_tokens_toast");
    Frames(2);
    const Rect note = Inspector::PixelRect(*Scenes::Find<SlotsDialog>()->Note()->GetObject());
    const Rect navigation = Inspector::PixelRect(*Scenes::FindNamed("hud/navigation"));
    const Rect shared = note.Intersection(navigation);
    // If the overlap equals the navigation, the note hides it entirely. Anything between that and
    // no overlap would leave half-covered buttons.
    EXPECT_TRUE(shared.IsEmpty() || shared == navigation) << "the note lies on a part of the navigation";
  }
  EXPECT_TRUE(results.empty());
}
}  // namespace
}  // namespace Korvane::Gushmore
