#pragma once

#include <filesystem>
#include <memory>

#include "core/save/abstract_data_helper.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/statics.h"

namespace Korvane::Gushmore {

class AchievementsController;
class AdsHelper;
class AdsJSONRequest;
class AmplitudeEventSender;
class AnalyticsHelper;
class AnimationSource;
class CounterManager;
class DelayedCallback;
class GameExtensionUtils;
class MusicPlayer;
class NotificationController;
class NotificationService;
class RemoteConfig;
class SavingHelper;
class SceneData;
class SoundPlayer;
class TaskNotice;
class TaskProgressUpdater;
class TesselController;
class ThreadHelper;

/// The way to the saved game and to the services that last for the whole run.
class Context final {
 public:
  // These need only an open save, so rules may use them.
  static Gushmore::AbstractDataHelper& DataHelper();
  static CounterManager& Wallet();
  static GameExtensionUtils& Features();
  static AmplitudeEventSender& Analytics();

  // The components of the boot object. Each throws before the boot; `Find` does not.
  static Gushmore::AchievementsController& AchievementsController() {
    return *Find<Gushmore::AchievementsController>();
  }
  static Gushmore::AdsHelper& AdsHelper() { return *Find<Gushmore::AdsHelper>(); }
  static AdsJSONRequest& AdsJsonRequest() { return *Find<AdsJSONRequest>(); }
  static Gushmore::AnalyticsHelper& AnalyticsHelper() { return *Find<Gushmore::AnalyticsHelper>(); }
  static Gushmore::AnimationSource& AnimationSource() { return *Find<Gushmore::AnimationSource>(); }
  static Gushmore::DelayedCallback& DelayedCallback() { return *Find<Gushmore::DelayedCallback>(); }
  static Gushmore::MusicPlayer& MusicPlayer() { return *Find<Gushmore::MusicPlayer>(); }
  static Gushmore::NotificationController& NotificationController() {
    return *Find<Gushmore::NotificationController>();
  }
  static Gushmore::NotificationService& NotificationService() { return *Find<Gushmore::NotificationService>(); }
  static Gushmore::RemoteConfig& RemoteConfig() { return *Find<Gushmore::RemoteConfig>(); }
  static Gushmore::SavingHelper& SavingHelper() { return *Find<Gushmore::SavingHelper>(); }
  static Gushmore::SceneData& SceneData() { return *Find<Gushmore::SceneData>(); }
  static Gushmore::SoundPlayer& SoundPlayer() { return *Find<Gushmore::SoundPlayer>(); }
  static Gushmore::TaskNotice& TaskNotice() { return *Find<Gushmore::TaskNotice>(); }
  static Gushmore::TaskProgressUpdater& TaskProgressUpdater() { return *Find<Gushmore::TaskProgressUpdater>(); }
  static Gushmore::TesselController& TesselController() { return *Find<Gushmore::TesselController>(); }
  static Gushmore::ThreadHelper& ThreadHelper() { return *Find<Gushmore::ThreadHelper>(); }

  /// The published `T`; empty when there is none or it is gone.
  template <class T>
  static Ref<T> Find() {
    return Statics::Get<Published<T>>().service;
  }

  template <class T>
  static void Publish(T* service) {
    Statics::Get<Published<T>>().service = service;
  }

  /// Loads the saved game and builds the wallet and the feature flags on it. It needs no scene, and the boot object
  /// takes over a save that is open already. Throws `StartupError` when the file cannot be used.
  static void OpenSave(const std::filesystem::path& file);
  static void OpenSave(std::unique_ptr<IDataContainer> container);
  static bool IsSaveOpen();
  /// Writes what is queued. `Statics::Reset` closes the save too.
  static void CloseSave();

  /// Puts these rows in place of the whole saved game and calls `ReinitializeServices`.
  static void ReplaceSave(const SaveData& data);
  /// Brings the wallet and the flags up to date with the store, then raises `OnSaveReplaced`.
  static void ReinitializeServices();
  /// Whatever keeps saved values in memory across scenes listens here and reads them again.
  static Event<>& OnSaveReplaced();

 private:
  template <class T>
  struct Published {
    Ref<T> service;
  };
};

}  // namespace Korvane::Gushmore
