#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/boot/context.h"
#include "core/boot/in_game_services_handler.h"
#include "core/extensions/game_extension_utils.h"
#include "core/messaging/messenger.h"
#include "core/save/data_container.h"
#include "core/wallet/counter_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace Korvane::Gushmore {

/// For testing rules: an empty saved game in memory, with its wallet and flags, a clock of its own and no scene.
class RulesTest : public testing::Test, public Tracked {
 protected:
  RulesTest() {
    Clock::SetSource(&clock);
    Random::Seed(1);
    Context::OpenSave(std::make_unique<NoStorage>());
  }

  static AbstractDataHelper& Store() { return Context::DataHelper(); }
  static CounterManager& Wallet() { return Context::Wallet(); }
  static double Balance(CounterType type) { return Wallet().GetCounterValue(type); }
  static void Open(GameExtensionType feature) {
    Context::Features().SetStateForGameExtension(feature, GameExtensionState::OPEN);
  }

  void Advance(Ticks time) { clock.utc += time; }

  /// Collects the payloads broadcast under this key from now on: `const auto& sales = Record(key);`.
  std::vector<Bundle>& Record(MessengerKeys key) {
    auto& payloads = *_records.emplace_back(std::make_unique<std::vector<Bundle>>());
    Messenger::AddListener(key, this, [&payloads](const Bundle& bundle) { payloads.push_back(bundle); });
    return payloads;
  }

  ManualClock clock;

 private:
  class NoStorage final : public IDataContainer {
    SaveData GetData() override { return {}; }
    void Save(const SaveRecord&) override {}
    void Delete(const SaveRecord&) override {}
    void Clear() override {}
    void EndFrame() override {}
    void Flush() override {}
  };

  std::vector<std::unique_ptr<std::vector<Bundle>>> _records;
};

}  // namespace Korvane::Gushmore
