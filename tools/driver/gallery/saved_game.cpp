#include <sys/resource.h>

#include <csignal>

#include "core/boot/context.h"
#include "core/save/data_container.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"

namespace Korvane::Gushmore {
namespace {

/// The disk is full while the game writes. A limit on the size of files makes the write fail at once, where a lock
/// held by another program would keep the game waiting for it first.
void FailAWrite(Driver&) {
  rlimit kept{};
  getrlimit(RLIMIT_FSIZE, &kept);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit full{.rlim_cur = 1, .rlim_max = kept.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Context::Wallet().AppendCounterValue(CounterType::MONEY, 1);
  Context::DataHelper().Data().EndFrame();
  Context::DataHelper().Data().Flush();
  setrlimit(RLIMIT_FSIZE, &kept);
  std::signal(SIGXFSZ, oldSignal);
}

const bool kAdded[] = {
    Gallery::Add({.name = "saved_game_not_saved", .open = FailAWrite}),
};

}  // namespace
}  // namespace Korvane::Gushmore
