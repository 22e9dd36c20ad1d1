#pragma once

#include <string>

#include "engine/base/clock.h"
#include "engine/scene/component.h"
#include "engine/widgets/button.h"
#include "ui/timers/countdown_timer.h"

namespace Korvane::Gushmore {

/// The shop's tile that gives a few diamonds once a day, by a web server's clock rather than the device's.
class FreePackDiamond final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;

  Routine WatchConnection();
  void Refresh();
  void Activate(bool active);
  void ShowOffline();

  /// Passes the server's time to `onTime`, unless the request fails or another is under way.
  void CheckGlobalTime(Callback<Ticks> onTime);
  void CheckWait(Ticks now);
  void GetDiamonds(Ticks now);

  Ref<Button> _take;
  Ref<CountdownTimer> _timer;
  Ref<Object> _timerParent;
  Ref<Object> _text;
  Ref<Object> _boughtImage;
  Ref<Object> _noInternet;
  /// What fades while the pack is taken.
  Ref<Object> _goods;
  /// Between the device's clock and real time, when the server last answered.
  double _clockOffset = 0;
  bool _asking = false;
  /// In real seconds since launch. After a failed request the server counts as out of reach until then.
  double _retryTime = 0;
  /// Why the server's last answer gave no time; empty after one that did.
  std::string _lastWarning;
};

}  // namespace Korvane::Gushmore
