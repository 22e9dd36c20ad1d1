#include "progression/research/research_controller.h"

#include "core/messaging/messenger.h"
#include "engine/scene/scenes.h"
#include "progression/research/research_utils.h"
#include "progression/research/researches_container.h"

namespace Korvane::Gushmore {
namespace {

// Looking at the clock, not waiting out a delay, also covers a suspended game and a save loaded from the cloud.
constexpr float kCheckSeconds = 1;

// A finished research gives up its start time, as it does when its row ends it: otherwise, once a progress reset
// has taken its item away, it would look still running and hand the item back unpaid.
void CompleteDueResearches() {
  for (const Research& research : ResearchesContainer::GetAll()) {
    if (ResearchUtils::IsDue(research.type)) {
      ResearchUtils::SetCompleted(research.type, true);
      ResearchUtils::SetCompleteMessageShown(research.type);
    }
    if (ResearchUtils::GetResearchStartTime(research.type) > 0 && ResearchUtils::IsCompleted(research))
      ResearchUtils::ResetResearchStartTime(research.type);
  }
}

void MarkOwnedResearches() {
  for (const Research& research : ResearchesContainer::GetAll()) {
    if (ResearchUtils::IsCompleted(research) && !ResearchUtils::IsCompleteMessageShown(research.type)) {
      ResearchUtils::SetCompleteMessageShown(research.type);
    }
  }
}

}  // namespace

GUSHMORE_COMPONENT(ResearchController);

void ResearchController::OnEnable() {
  InvokeRepeating(0, kCheckSeconds, [] { CompleteDueResearches(); });
  Scenes::OnLoaded().Add(this, [] { MarkOwnedResearches(); });
  Messenger::AddListener(MessengerKeys::RESEARCH_COMPLETED, this, [](const Bundle& bundle) {
    ResearchUtils::SetCompleteMessageShown(bundle.Get<ResearchType>(MessengerKeys::CHANGED_ITEM));
  });
}

void ResearchController::OnDisable() {
  CancelInvokes();
  Scenes::OnLoaded().RemoveAll(this);
  Messenger::RemoveListeners(this);
}

}  // namespace Korvane::Gushmore
