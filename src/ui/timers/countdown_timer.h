#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {

/// Shows the time left until an instant of the UTC clock in its object's `LocalizedText`.
class CountdownTimer : public Component {
 public:
  GUSHMORE_NESTED_ENUM(Format, Days = 1, Hours = 2, Minute = 3)

  /// Raised once at zero; within `StartCountdown` when the end is already past.
  Event<> OnCountdownFinish;

  void Declare(Fields& fields) override;

  void StartCountdown(Ticks startTime, Ticks duration);
  /// Freezes the text.
  void StopCountdown() { _stopped = true; }
  /// Also switches the automatic extraction off.
  void StopTimer();

  /// Moves the end without animation.
  void AppendTicks(Ticks ticks);
  /// Moves the end, and winds the text there at about ten minutes a second times `speedFactor`.
  void ChangeTime(Ticks change, std::int64_t speedFactor);
  void ChangeStartTime(Ticks startTime);

  /// Counting: in progress and not stopped. Ask `GetObject()` whether the object is active.
  bool IsActive() const { return _inProgress && !_stopped; }
  bool InProgress() const { return _inProgress; }
  bool Stopped() const { return _stopped; }
  /// As of the last frame.
  Ticks TimeLeft() const { return _timeLeft; }
  std::int64_t TimeInMinutes() const { return ShownTime() / kTicksPerMinute; }
  std::int64_t DisplayTimeScale() const { return _displayTimeScale; }
  void SetDisplayTimeScale(std::int64_t scale) { _displayTimeScale = scale; }
  Ref<LocalizedText> Text() const { return Get<LocalizedText>(); }

 protected:
  void Write(Ticks shown) const;

 private:
  virtual Format FormatFor(Ticks shown) const;
  virtual void ShowFinished() {}

  void Awake() override { _awake = true; }
  void Update() override;
  Ticks NextTimeLeft();
  Ticks ShownTime() const;

  std::string _timeFormatDays = "{0:00}:{1:00}:{2:00}:{3:00}";
  std::string _timeFormatHours = "{0:00}:{1:00}:{2:00}";
  std::string _timeFormatMinutes = "{0:00}:{1:00}";
  std::int64_t _displayTimeScale = 1;

  Ticks _startTime = 0;
  Ticks _duration = 0;
  Ticks _timeLeft = 0;
  std::optional<Ticks> _writtenTimeLeft;
  /// Ticks a second; 0 while the text follows the clock.
  Ticks _rewindSpeed = 0;
  bool _inProgress = false;
  bool _stopped = false;
  bool _awake = false;
};

}  // namespace Korvane::Gushmore
