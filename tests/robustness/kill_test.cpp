#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"
#include "core/save/data_container.h"
#include "core/sessions/game_state_utils.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "extraction/upgrades/machine_upgrade_utils.h"
#include "support/game_test.h"
#include "support/sqlite_file.h"

namespace Korvane::Gushmore {
namespace {

using namespace std::chrono_literals;
using enum CounterType;

constexpr double kStock = 1000;
/// A sale holds saving back for 1.55 s, longer than the writer's 1.25 s. The rest is for a slow disk on a busy machine.
constexpr std::int64_t kMostLostMilliseconds = 2250;

std::int64_t Milliseconds() { return std::chrono::steady_clock::now().time_since_epoch() / 1ms; }

/// Forks a game that buys and sells for ever, and kills it. `--gtest_repeat=50` makes 200 kills.
class SlowKillTest : public GameTest {
 protected:
  ~SlowKillTest() override { munmap(lastFrame, sizeof(*lastFrame)); }

  /// Notes in the save how things stand before a trade, so that any later state can be judged by itself.
  static void Restock() {
    MachineUpgradeUtils::ClearState();
    Context::Wallet().SetCounterValue(MONEY, kStock);
    Context::Wallet().SetCounterValue(OIL, kStock);
    Context::DataHelper().SetLong("test.sales", GameStateUtils::GetBankSalesCount());
  }

  static bool HasBought() { return MachineUpgradeUtils::GetUpgradesCount(MachineUpgradeType::PUMP_WORKER) > 0; }
  static bool HasSold() { return GameStateUtils::GetBankSalesCount() > Context::DataHelper().GetLong("test.sales"); }

  void TapWhenReady(const std::string& name) {
    WaitUntil([&] { return CanTap(name); }, name);
    Tap(name);
  }

  void Buy() {
    Restock();
    LoadScene("home");
    TapWhenReady("pumpButton");
    TapWhenReady("buy");
    WaitUntil(HasBought);
    Wait(1);
  }

  void Sell() {
    Restock();
    LoadScene("bank");
    while (!HasDialog("SellOilDialog")) TapWhenReady("window1/booth");
    TapWhenReady("answers/sell");
    WaitUntil(HasSold);
    Wait(1);
  }

  /// In real time, or else flat out and writing every frame, so that the kill lands inside a transaction.
  [[noreturn]] void TradeUntilKilled(bool inRealTime, bool sells) {
    try {
      Play();
      Engine::OnFrameEnd().Add(Action::Unowned([stamp = lastFrame, inRealTime] {
        *stamp = Context::DataHelper().SetLong("test.frame", Milliseconds());
        inRealTime ? std::this_thread::sleep_for(16ms) : Context::DataHelper().Data().WriteSoon();
      }));
      for (;; sells = !sells) sells ? Sell() : Buy();
    } catch (const std::exception& failure) {
      std::cerr << failure.what() << '\n';
    }
    _exit(EXIT_FAILURE);
  }

  std::atomic<std::int64_t>* lastFrame = static_cast<std::atomic<std::int64_t>*>(
      mmap(nullptr, sizeof(std::atomic<std::int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(SlowKillTest, AKilledGameKeepsWholeTradesAndAllButItsLastMoments) {
  std::random_device chance;
  Play("early", "home", Restock);
  for (const bool inRealTime : {true, false, true, false}) {
    Quit();
    *lastFrame = 0;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) TradeUntilKilled(inRealTime, chance() % 2 == 0);
    for (int wait = 0; wait < 6000 && *lastFrame == 0; ++wait) std::this_thread::sleep_for(10ms);
    const std::int64_t firstFrame = *lastFrame;
    std::this_thread::sleep_for(1ms * (chance() % (inRealTime ? 8000 : 400)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";

    Relaunch();
    EXPECT_EQ(SqliteFile(DataFolder() / "save.db").Run("PRAGMA integrity_check"), "ok");
    const double money = Context::Wallet().GetCounterValue(MONEY);
    EXPECT_EQ(HasBought(), money < kStock);
    EXPECT_EQ(HasSold(), money > kStock);
    EXPECT_EQ(HasSold(), Context::Wallet().GetCounterValue(OIL) < kStock);
    const std::int64_t lost = *lastFrame - std::max(firstFrame, Context::DataHelper().GetLong("test.frame"));
    EXPECT_LE(lost, kMostLostMilliseconds);
    std::cout << Format("killed: {} ms lost, bought {}, sold {}", lost, HasBought(), HasSold()) << std::endl;
    BootInto("home");
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
