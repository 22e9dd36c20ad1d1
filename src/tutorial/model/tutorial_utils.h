#pragma once

#include "tutorial/model/tutor_branch.h"
#include "tutorial/model/tutor_name_id.h"

namespace Korvane::Gushmore {

/// Which tutorial steps are finished; the gate that the rest of the game asks.
class TutorialUtils final {
 public:
  static bool IsFinished(TUTOR_BRANCH branch, int id);
  static bool IsFinished(TUTOR_BRANCH branch, TUTOR_NAME_ID id) { return IsFinished(branch, static_cast<int>(id)); }

  static void SetFinished(TUTOR_BRANCH branch, int id, bool finished);
  static void SetFinished(TUTOR_BRANCH branch, TUTOR_NAME_ID id, bool finished) {
    SetFinished(branch, static_cast<int>(id), finished);
  }
};

}  // namespace Korvane::Gushmore
