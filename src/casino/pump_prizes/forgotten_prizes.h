#pragma once

#include <cstdint>
#include <string>

#include "core/boot/context.h"
#include "core/grants/prize_type.h"
#include "core/save/abstract_data_helper.h"
#include "core/wallet/saved_count.h"

namespace Korvane::Gushmore {

/// The saved counts of the rubies and chests that were left lying by the pump.
class ForgottenPrizes final {
 public:
  static std::int64_t GetCount(PrizeType kind) { return SavedCount::Get(Context::DataHelper(), Key(kind)); }
  static void Append(PrizeType kind, std::int64_t count) {
    SavedCount::Append(Context::DataHelper(), Key(kind), count, 0);
  }
  static void Clear(PrizeType kind) { Context::DataHelper().SetLong(Key(kind), 0); }

 private:
  static std::string Key(PrizeType kind) { return "FORGOTTEN_PUMP_PRIZES" + EnumName(kind); }
};

}  // namespace Korvane::Gushmore
