/*
 * Boots the game and then decides when the save is written. Awake publishes this component, opens
 * the save unless one is open already, subscribes to engine and scene events, and only then starts
 * the services. Owed rewards are paid before a scene unloads and on pause, quit and destruction.
 */
#include "core/boot/gushmore_context.h"

#include <utility>

#include "core/boot/context.h"
#include "core/boot/service_executor.h"
#include "core/cloud/saving_helper.h"
#include "core/rewards/owed_rewards.h"
#include "core/save/data_container.h"
#include "engine/base/preferences.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(GushmoreContext);

void GushmoreContext::AllClear() {
  Preferences::DeleteAll();
  Context::SavingHelper().RestartWith({});
}

void GushmoreContext::Awake() {
  // Looked up before Publish, or the first copy would find itself and be destroyed.
  _redundant = static_cast<bool>(Context::Find<GushmoreContext>());
  if (_redundant) {
    Self().Destroy();
    return;
  }
  Context::Publish(this);
  Scenes::KeepAcrossScenes(this);
  if (!Context::IsSaveOpen()) Context::OpenSave(Platform::Device().SaveFile());

  Engine::OnFrameEnd().Add(this, &GushmoreContext::EndSavedFrame);
  Engine::OnSuspended().Add(this, [] { Context::DataHelper().Data().Flush(); });
  Scenes::OnUnloading().Add(this, [] { OwedRewards::PayAll(); });
  StartServices();
}

void GushmoreContext::StartServices() {
  const auto components = Self().GetAllInChildren<AbstractBootComponent>();
  // Publishing them all first lets one service's Setup find another that is set up later.
  for (const auto& component : components) component->Publish();
  // The captured vector is a local, so the chain of services has to finish inside Run.
  const Action onReady(this, [&components] {
    for (const auto& component : components) component->OnServicesReady();
  });
  ServiceExecutor().Run(Self().GetAllInChildren<AbstractService>(), onReady);
}

void GushmoreContext::EndSavedFrame() {
  // Frames that are held back skip EndFrame. With true from the last frame and false now, EndFrame
  // runs again and WriteSoon follows.
  const bool wasHeldBack = std::exchange(_savingHeldBack, OwedRewards::IsSavingHeldBack());
  if (_savingHeldBack) return;
  IDataContainer& save = Context::DataHelper().Data();
  save.EndFrame();
  if (wasHeldBack) save.WriteSoon();
}

void GushmoreContext::OnApplicationPause(bool paused) {
  if (paused) OwedRewards::PayAll();
}

void GushmoreContext::OnApplicationQuit() { OwedRewards::PayAll(); }

void GushmoreContext::OnDestroy() {
  if (!_redundant) OwedRewards::PayAll();
}

}  // namespace Korvane::Gushmore
