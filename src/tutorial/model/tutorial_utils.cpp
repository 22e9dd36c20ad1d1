#include "tutorial/model/tutorial_utils.h"

#include <cstdint>
#include <string>

#include "core/boot/context.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

std::string ProgressKey(TUTOR_BRANCH branch, int id) { return Concat("TutorialUtils.TASK_", branch, "_", id); }

}  // namespace

bool TutorialUtils::IsFinished(TUTOR_BRANCH branch, int id) {
  AbstractDataHelper& store = Context::DataHelper();
  const std::string key = ProgressKey(branch, id);
  const std::int64_t value = store.GetLong(key);
  // Every step that has been asked about is in the save, and anything but 1 is saved as 0.
  if (value != 1 && (value != 0 || !store.HasKey(key))) store.SetLong(key, 0);
  return value == 1;
}

void TutorialUtils::SetFinished(TUTOR_BRANCH branch, int id, bool finished) {
  if (IsFinished(branch, id) != finished) Context::DataHelper().SetLong(ProgressKey(branch, id), finished ? 1 : 0);
}

}  // namespace Korvane::Gushmore
