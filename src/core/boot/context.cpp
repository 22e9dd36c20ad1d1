/*
 * Holds the open save as one object, with the wallet and the feature flags built on its store.
 * Opening a save and replacing its rows both end in ReinitializeServices, which brings everything
 * that depends on the store up to date. DataHelper, Wallet and Features throw std::logic_error
 * while no save is open.
 */
#include "core/boot/context.h"

#include <optional>
#include <stdexcept>

#include "core/analytics/amplitude_event_sender.h"
#include "core/extensions/game_extension_utils.h"
#include "core/rewards/owed_rewards.h"
#include "core/save/data_container.h"
#include "core/wallet/counter_manager.h"
#include "core/wallet/counter_migration_service.h"

namespace Korvane::Gushmore {
namespace {

struct OpenedSave {
  explicit OpenedSave(std::unique_ptr<IDataContainer> container) : store(std::move(container)) {}

  // Stays first: members are built in this order and destroyed in reverse, and the other two are
  // built on it.
  AbstractDataHelper store;
  CounterManager wallet{store};
  GameExtensionUtils features{store};
};

struct State {
  std::optional<OpenedSave> save;
  // Kept outside the optional, so listeners stay registered when a save is closed or replaced.
  Event<> onSaveReplaced;
};

OpenedSave& Save() {
  auto& save = Statics::Get<State>().save;
  if (!save) throw std::logic_error("The saved game is used before it has been opened");
  return *save;
}

}  // namespace

AbstractDataHelper& Context::DataHelper() { return Save().store; }
CounterManager& Context::Wallet() { return Save().wallet; }
GameExtensionUtils& Context::Features() { return Save().features; }
AmplitudeEventSender& Context::Analytics() { return Statics::Get<AmplitudeEventSender>(); }

void Context::OpenSave(const std::filesystem::path& file) {
  // The old container goes before the new one is made, so if that throws, no save is open.
  CloseSave();
  OpenSave(AbstractDataHelper::GetNewDataContainer(file));
}

void Context::OpenSave(std::unique_ptr<IDataContainer> container) {
  Statics::Get<State>().save.emplace(std::move(container));
  ReinitializeServices();
}

bool Context::IsSaveOpen() { return Statics::Get<State>().save.has_value(); }

void Context::CloseSave() { Statics::Get<State>().save.reset(); }

void Context::ReplaceSave(const SaveData& data) {
  // What is still owed belongs to the old save.
  OwedRewards::PayAll();
  DataHelper().ApplyData(data);
  ReinitializeServices();
}

void Context::ReinitializeServices() {
  // Migration comes first, so that the flags and the listeners read the migrated store.
  CounterMigrationService::TryMigrate(DataHelper());
  Features().Reload();
  OnSaveReplaced().Invoke();
}

Event<>& Context::OnSaveReplaced() { return Statics::Get<State>().onSaveReplaced; }

}  // namespace Korvane::Gushmore
