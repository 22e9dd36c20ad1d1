#pragma once

#include "ui/dialogs/dialog.h"
#include "ui/statistics/statistics_colors.h"

namespace Korvane::Gushmore {

/// The overview of every container, of the income and of the work under way. It refreshes once a second.
class StatisticsDialog final : public Dialog {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;

  Routine KeepFresh();
  void Refresh();

  Ref<Text> _mining;
  Ref<Text> _autoMining;
  StatisticsColors _colors;
};

}  // namespace Korvane::Gushmore
