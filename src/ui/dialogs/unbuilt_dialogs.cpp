#include "engine/base/log.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

// Show operations whose dialogs do not exist yet. Delete each when its dialog arrives, and the file with the last.
namespace {

std::nullptr_t Unbuilt(const char* operation) {
  Log::Warning("{} has no dialog yet", operation);
  return nullptr;
}

}  // namespace


[[gnu::weak]] Ref<SettingsDialog> OilDialogsContainer::ShowSettingsDialog() { return Unbuilt(__func__); }

[[gnu::weak]] Ref<RateDialog> OilDialogsContainer::ShowRateDialog() { return Unbuilt(__func__); }

[[gnu::weak]] Ref<NotificationDialog> OilDialogsContainer::ShowNotificationDialog() { return Unbuilt(__func__); }

[[gnu::weak]] Ref<DebugDialog> OilDialogsContainer::ShowDebugDialog() { return Unbuilt(__func__); }

}  // namespace Korvane::Gushmore
