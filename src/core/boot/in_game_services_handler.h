#pragma once

#include "core/boot/context.h"
#include "core/extensions/game_extension_type.h"

namespace Korvane::Gushmore {

class CommonLocationController;
class ContractController;
class OilDialogsContainer;
class TaskNoticeUpdater;
class TutorialController;

/// The registry of the services that work on the saved game, and of those that each scene brings.
class InGameServicesHandler final {
 public:
  static InGameServicesHandler& Instance() { return Statics::Get<InGameServicesHandler>(); }

  Gushmore::CounterManager& CounterManager() const { return Context::Wallet(); }
  GameExtensionUtils& GameExtensionManager() const { return Context::Features(); }

  // Components of the boot object.
  Ref<Gushmore::TaskNoticeUpdater> TaskNoticeUpdater() const { return Context::Find<Gushmore::TaskNoticeUpdater>(); }
  Ref<Gushmore::TutorialController> TutorialController() const { return Context::Find<Gushmore::TutorialController>(); }

  // Bound by a scene's components when they wake; empty in a scene without one.
  Ref<Gushmore::OilDialogsContainer> OilDialogsContainer() const { return _dialogs; }
  Ref<Gushmore::CommonLocationController> CommonLocationController() const { return _location; }
  Ref<Gushmore::ContractController> ContractController() const { return _contracts; }

  void BindOilDialogsContainer(const Ref<Gushmore::OilDialogsContainer>& dialogs) { _dialogs = dialogs; }
  void BindCommonLocationController(const Ref<Gushmore::CommonLocationController>& location) { _location = location; }
  void BindContractController(const Ref<Gushmore::ContractController>& contracts) { _contracts = contracts; }

  // For a developer: opens a feature, logs the feature flags, logs the controls that the tutorial knows.
  void OpenGameExtension(GameExtensionType type) const;
  void ShowList() const;
  void ShowButtons() const;

 private:
  Ref<Gushmore::OilDialogsContainer> _dialogs;
  Ref<Gushmore::CommonLocationController> _location;
  Ref<Gushmore::ContractController> _contracts;
};

}  // namespace Korvane::Gushmore
