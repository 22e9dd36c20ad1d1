#pragma once

#include <functional>
#include <vector>

#include "ui/dialogs/dialog.h"

namespace Korvane::Gushmore {

/// Hides the tutorial while a dialog that the step does not expect is open, since that would lie out of reach beneath
/// it.
class TutorialCurtain final {
 public:
  /// For a new step, which expects the dialogs that are open now.
  void Reset();
  void Expect(const Ref<Dialog>& dialog) { _expected.push_back(dialog); }
  void ExpectNothing() { _expected.clear(); }
  /// One more reason to hide, until the next `Reset`.
  void HideWhile(std::function<bool()> condition) { _alsoWhile = std::move(condition); }
  /// Call once a frame.
  void Update();
  bool IsDown() const { return _down; }

 private:
  void SetDown(bool down);

  std::vector<Ref<Dialog>> _expected;
  std::function<bool()> _alsoWhile;
  bool _down = false;
};

}  // namespace Korvane::Gushmore
