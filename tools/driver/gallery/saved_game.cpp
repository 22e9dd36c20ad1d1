/*
 * Registers one entry that shows the game after a save fails for lack of disk space.
 */
#include "core/boot/context.h"
#include "core/save/data_container.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"
#include "support/failing_writes.h"

namespace Korvane::Gushmore {
namespace {

/// The disk is full while the game writes.
void FailAWrite(Driver&) {
  // Must outlive the flush below, so that the changed balance is written while the fault is in
  // force.
  const FailingWrites full(WriteFault::NoSpace);
  Context::Wallet().AppendCounterValue(CounterType::MONEY, 1);
  Context::DataHelper().Data().EndFrame();
  Context::DataHelper().Data().Flush();
}

const bool kAdded[] = {
    Gallery::Add({.name = "saved_game_not_saved", .open = FailAWrite}),
};

}  // namespace
}  // namespace Korvane::Gushmore
