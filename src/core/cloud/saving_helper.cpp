#include "core/cloud/saving_helper.h"

#include <utility>

#include "core/boot/gushmore_context.h"
#include "core/cloud/cloud_document.h"
#include "core/sessions/game_state_utils.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kDataKey = "data";

}  // namespace

GUSHMORE_COMPONENT(SavingHelper);

void SavingHelper::Setup() {
  Scenes::OnLoaded().Add(this, &SavingHelper::ApplyWaitingData);
  OnComplete();
}

void SavingHelper::SaveGame(Callback<bool> completedHandler) {
  if (_inAction) {
    completedHandler(false);
    return;
  }
  // The copy carries its date, and the saved game takes it only once the copy is made: a failure, or quitting
  // meanwhile, must not leave the date of a save that was never made.
  const Ticks saveTime = Clock::UtcTicks();
  SaveData data = Context::DataHelper().GetData();
  GameStateUtils::SetSaveTime(data, saveTime);
  Platform::Cloud().SetString(kDataKey, CloudDocument::Write(data, saveTime));
  Synchronize({this, [saveTime, completedHandler](bool success) {
                 if (success) GameStateUtils::SetSaveTime(saveTime);
                 completedHandler(success);
               }});
}

void SavingHelper::LoadCloudData(Callback<const SaveData&> completedHandler) {
  if (_inAction) return;
  Synchronize({this, [completedHandler](bool success) {
                 completedHandler(success ? CloudDocument::Read(Platform::Cloud().GetString(kDataKey)) : SaveData());
               }});
}

void SavingHelper::RestartWith(SaveData data) {
  _waitingData = std::move(data);
  Scenes::Load(GushmoreContext::kBootScene);
}

void SavingHelper::Synchronize(Callback<bool> completed) {
  _inAction = true;
  Platform::Cloud().Synchronize(Callback<bool>(this, [this, completed](bool success) {
    _inAction = false;
    completed(success);
  }));
}

void SavingHelper::ApplyWaitingData() {
  if (!_waitingData) return;
  // Another load asked for later in the same frame wins; a scene that has read the old save must not see the change.
  if (Scenes::ActiveIndex() != GushmoreContext::kBootScene) {
    Scenes::Load(GushmoreContext::kBootScene);
    return;
  }
  Context::ReplaceSave(*std::exchange(_waitingData, std::nullopt));
}

}  // namespace Korvane::Gushmore
