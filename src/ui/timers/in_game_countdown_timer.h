#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {

/// Counts seconds of play time down in its object's `LocalizedText`.
class InGameCountdownTimer final : public Component {
 public:
  Event<> OnCountdownFinish;

  void Declare(Fields& fields) override { fields("timeFormatMinutes", _timeFormatMinutes); }

  void StartCountdown(double seconds);
  /// Leaves the text as it is and raises nothing.
  void StopCountdown();
  /// Also switches the automatic extraction off.
  void StopTimer();

  /// Counting. Ask `GetObject()` whether the object is active.
  bool IsActive() const { return _counting; }
  /// Whole seconds.
  int TimeLeft() const { return Saturate<int>(_timeLeft); }
  std::int64_t DisplayTimeScale() const { return _displayTimeScale; }
  void SetDisplayTimeScale(std::int64_t scale) { _displayTimeScale = scale; }
  Ref<LocalizedText> Text() const { return Get<LocalizedText>(); }

 private:
  void Update() override;
  void Write();

  /// Written at zero.
  std::string _timeFormatMinutes = "{0:00}:{1:00}";
  std::int64_t _displayTimeScale = 1;
  double _timeLeft = 0;
  std::optional<std::int64_t> _writtenSeconds;
  bool _counting = false;
};

}  // namespace Korvane::Gushmore
