/*
 * Adds the stage in which oil is collected and the combo bar is explained. The notice set by the
 * first step stays up through the two combo steps and is completed by the last one, which counts
 * 20 collections.
 */
#include "engine/scene/scenes.h"
#include "extraction/combo/combo_progress_bar.h"
#include "tutorial/pointers/tutorial_presenter.h"
#include "tutorial/scenarios/main_branch_container.h"
#include "tutorial/scenarios/step_vocabulary.h"

namespace Korvane::Gushmore {

using namespace StepVocabulary;

namespace {

// An empty result makes Exhibit ask again; if there are several bars, the first is shown.
Ref<Object> ComboBar() {
  const auto bars = Scenes::FindAll<ComboProgressBar>(Search::All);
  return bars.empty() ? nullptr : bars.front()->GetObject();
}

}  // namespace

void MainBranchContainer::AddCollecting() {
  Add(Step::COLLECT_20_OIL, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::LEFT, "help_face_collect_50_oil"))
      .SetOnBeginCallback([this] {
        _noticeController.SetNotice(TaskType::COLLECT_20_OIL);
        Report({"tutor_statistics_complete", "tutor_collect_oil_start"});
      })
      .SetOnCompleteCallback([] { Open(Feature::EXTENSION_COMBO); });

  // A single collection ends this step. The combo feature is opened again here, so the bar does
  // not depend on the completion of the step before.
  Add(Step::MEET_WITH_COMBO_BAR_LISTENER, Trigger::COLLECT_OIL).SetFinishCount(1).SetOnBeginCallback([] {
    Open(Feature::EXTENSION_COMBO);
  });

  Add(Step::MEET_WITH_COMBO_BAR, Trigger::CHARACTER_INFO_READED)
      .SetWorkingLocation(Place::HOME)
      .SetSkinnedCharacter(Tells(Skin::HOME, Side::RIGHT, "help_home_combo_bar"))
      .SetOnBeginCallback([this] { _presenter.Exhibit(ComboBar, Above(85)); });

  Add(Step::COLLECT_20_OIL_LISTENER, Trigger::COLLECT_OIL).SetFinishCount(20).SetOnCompleteCallback([this] {
    _noticeController.SetTaskCompleted(TaskType::COLLECT_20_OIL);
  });
}

}  // namespace Korvane::Gushmore
