/*
 * Finds the highest milestone that the oil per drop exceeds and marks it in the saved game under
 * its own key.
 */
#include "core/analytics/events_extraction_sender.h"

#include "core/boot/context.h"
#include "engine/base/format.h"
#include "extraction/machines/machine_utils.h"

namespace Korvane::Gushmore {
namespace {

struct Milestones {
  int highest;
  int lowest;
  int step;
};

// Rungs must run from high to low, because the search stops at its first hit. The rung {500, 100,
// 200} stands for 500, 300 and 100.
constexpr Milestones kLadder[] = {
    {1'000'000, 500'000, 100'000}, {490'000, 10'000, 10'000}, {9'000, 1'000, 1'000}, {500, 100, 200}, {50, 50, 50},
};

}  // namespace

void EventsExtractionSender::SendEventAboutHandExtraction() {
  ChooseExtractionCount(MachineUtils::GetMachineExtraction());
}

void EventsExtractionSender::ChooseExtractionCount(double hand) {
  for (const auto& [highest, lowest, step] : kLadder) {
    for (int milestone = highest; milestone >= lowest; milestone -= step) {
      // The comparison is strict: 750 marks `income_hand500`, and exactly 500 marks
      // `income_hand300`. At 50 or less nothing is marked.
      if (milestone < hand) {
        const std::string key = Concat("income_hand", milestone);
        if (Context::DataHelper().GetLong(key) == 0) Context::DataHelper().SetLong(key, 1);
        return;
      }
    }
  }
}

}  // namespace Korvane::Gushmore
