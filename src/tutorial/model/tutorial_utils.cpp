#include "tutorial/model/tutorial_utils.h"

#include <string>

#include "core/boot/context.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

std::string ProgressKey(TUTOR_BRANCH branch, int id) { return Concat("TutorialUtils.TASK_", branch, "_", id); }

}  // namespace

bool TutorialUtils::IsFinished(TUTOR_BRANCH branch, int id) {
  return Context::DataHelper().GetLong(ProgressKey(branch, id)) == 1;
}

void TutorialUtils::SetFinished(TUTOR_BRANCH branch, int id, bool finished) {
  if (IsFinished(branch, id) != finished) Context::DataHelper().SetLong(ProgressKey(branch, id), finished ? 1 : 0);
}

}  // namespace Korvane::Gushmore
