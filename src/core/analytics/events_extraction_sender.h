#pragma once

namespace Korvane::Gushmore {

/// Marks in the saved game the milestones that the oil per drop has passed.
class EventsExtractionSender final {
 public:
  static void SendEventAboutHandExtraction();
  /// Marks the highest milestone below `hand`.
  static void ChooseExtractionCount(double hand);
};

}  // namespace Korvane::Gushmore
