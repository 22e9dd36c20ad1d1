#pragma once

#include "core/boot/boot_component.h"

namespace Korvane::Gushmore {

/// Passes the notice messages on to the `TaskNotice` beside it.
class TaskNoticeUpdater final : public BootComponent<TaskNoticeUpdater> {
 private:
  void Awake() override;
};

}  // namespace Korvane::Gushmore
