/*
 * Brings a test to the bank with a known wallet and walks it through one sale. Enter has to run
 * first, as it loads the scene; OpenDeal then opens a deal and ConfirmDeal accepts it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/boot/context.h"
#include "core/sessions/game_state_utils.h"
#include "core/wallet/counter_manager.h"
#include "support/game_test.h"

namespace Korvane::Gushmore {

/// A player in the bank with 1,000 oil and no money.
class BankTest : public GameTest {
 protected:
  // With no earlier deals, the sale counts as the player's first. The prepare callback runs last,
  // so what it writes replaces the balances set here.
  void Enter(std::int64_t earlierDeals = 1, const std::function<void()>& prepare = nullptr) {
    Play("early", "bank", [=] {
      Context::Wallet().SetCounterValue(CounterType::OIL, 1000);
      Context::Wallet().SetCounterValue(CounterType::MONEY, 0);
      for (std::int64_t deal = 0; deal < earlierDeals; ++deal) GameStateUtils::AppendSalesCount();
      if (prepare) prepare();
    });
    Wait(0.6);
  }

  /// Taps a window and returns the rate of the deal.
  int OpenDeal() {
    Tap("window2/booth");
    Wait(0.3);
    return std::stoi(TextOf("rate/price"));
  }

  // The sell button may not take taps yet when the dialog opens.
  void ConfirmDeal() {
    WaitUntil([this] { return CanTap("answers/sell"); });
    Tap("answers/sell");
  }

  static double Money() { return Context::Wallet().GetCounterValue(CounterType::MONEY); }
  static double Oil() { return Context::Wallet().GetCounterValue(CounterType::OIL); }
  static double Diamonds() { return Context::Wallet().GetCounterValue(CounterType::DIAMONDS); }
};

}  // namespace Korvane::Gushmore
