#include <sqlite3.h>

#include "core/boot/context.h"
#include "core/save/data_container.h"
#include "core/wallet/counter_manager.h"
#include "driver/gallery.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

/// Another program holds the file while the game writes to it.
void FailAWrite(Driver&) {
  sqlite3* other = nullptr;
  sqlite3_open(Platform::Device().SaveFile().c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  Context::Wallet().AppendCounterValue(CounterType::MONEY, 1);
  Context::DataHelper().Data().EndFrame();
  Context::DataHelper().Data().Flush();
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

const bool kAdded[] = {
    Gallery::Add({.name = "saved_game_not_saved", .open = FailAWrite}),
};

}  // namespace
}  // namespace Korvane::Gushmore
