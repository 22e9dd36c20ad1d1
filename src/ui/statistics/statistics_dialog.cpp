/*
 * Gathers the statistics rows and clocks among its children and has them redraw from live figures,
 * along with the two income totals. `Start` prepares the rows and then starts a routine that
 * refreshes at once and again after each second. The rows and clocks share this dialog's colours.
 */
#include "ui/statistics/statistics_dialog.h"

#include <cmath>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/text/text_utils.h"
#include "engine/text/text.h"
#include "extraction/machines/machine_utils.h"
#include "extraction/passive/passive_extraction_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/statistics/location_info.h"
#include "ui/statistics/researches_info.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(StatisticsDialog);

Ref<StatisticsDialog> OilDialogsContainer::ShowStatisticsDialog() {
  return Open<StatisticsDialog>("dialogs/statistics_dialog");
}

void StatisticsDialog::Declare(Fields& fields) {
  fields("mining", _mining)("autoMining", _autoMining);
  // The colours are declared among the dialog's own fields, so their names must not clash with the
  // others.
  _colors.Declare(fields);
}

void StatisticsDialog::Start() {
  Dialog::Start();
  Context::Analytics().SendEvent(AmplitudeEventsKeys::ui_statistics_show);
  // Has to come before the routine, whose first refresh already moves the drops.
  for (const auto& row : Self().GetAllInChildren<LocationInfo>()) row->RememberTearPlace();
  StartRoutine(KeepFresh());
}

Routine StatisticsDialog::KeepFresh() {
  // Closing or disabling the dialog ends the loop at its next check, up to a second later.
  while (IsEnabled()) {
    Refresh();
    co_await Seconds(1);
  }
}

void StatisticsDialog::Refresh() {
  for (const auto& row : Self().GetAllInChildren<LocationInfo>()) row->Refresh(_colors);
  for (const auto& clock : Self().GetAllInChildren<ResearchesInfo>()) clock->Refresh(_colors);
  _mining->SetText(TextUtils::FormatShort(std::trunc(MachineUtils::GetMachineExtraction())));
  _autoMining->SetText(TextUtils::FormatShort(static_cast<double>(PassiveExtractionUtils::GetPassiveExtraction())));
}

}  // namespace Korvane::Gushmore
