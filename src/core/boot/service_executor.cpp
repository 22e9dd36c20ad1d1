/*
 * Sorts the boot services and sets them up as nested calls: Setup calls OnComplete, whose
 * broadcast re-enters PopNextService for the next one. Once the queue is empty, the listener is
 * removed and the final action runs.
 */
#include "core/boot/service_executor.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/messaging/messenger.h"
#include "engine/base/log.h"

namespace Korvane::Gushmore {
namespace {

// clang-format off
constexpr auto kStartOrder = std::to_array<std::string_view>({
    "SavingHelper", "TaskProgressUpdater", "AnalyticsHelper", "MusicPlayer", "SoundPlayer", "ThreadHelper",
    "SceneData", "DelayedCallback", "AnimationSource", "AdsJSONRequest", "RemoteConfig", "AchievementsController",
});
// clang-format on

auto PlaceInOrder(const Ref<AbstractService>& service) {
  // SavingHelper gives 0; an unlisted name gives 12, the list's length, and the stable sort keeps
  // such services in their given order.
  return std::ranges::find(kStartOrder, service->TypeName()) - kStartOrder.begin();
}

}  // namespace

void ServiceExecutor::Run(std::vector<Ref<AbstractService>> services, Action onComponentsInitialized) {
  std::ranges::stable_sort(services, {}, PlaceInOrder);
  _services.assign(services.begin(), services.end());
  _onComponentsInitialized = std::move(onComponentsInitialized);
  Messenger::AddListener(MessengerKeys::CONTEXT_SERVICE_INITIALIZED, this, &ServiceExecutor::PopNextService);
  PopNextService();
  // The action is emptied when it runs, so one left here means the chain broke off.
  if (_onComponentsInitialized) Log::Error("A boot service did not call OnComplete in its Setup");
}

void ServiceExecutor::PopNextService() {
  if (_services.empty()) {
    Messenger::RemoveListeners(this);
    std::exchange(_onComponentsInitialized, nullptr)();
    return;
  }
  const auto service = _services.front();
  // Removed before Setup, which re-enters this method and would otherwise find the same service
  // again.
  _services.pop_front();
  service->Setup();
}

}  // namespace Korvane::Gushmore
