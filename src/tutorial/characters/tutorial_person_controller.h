#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Text;

/// A person who drops in with a message, and goes at a tap or after a while.
class TutorialPersonController final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// `handler` runs only at a tap. With a `waitDuration` of 0 the person waits for one.
  void ShowTutorial(const std::string& messageKey, const Action& handler, float waitDuration);
  /// The same, with `value` in place of the message's {VALUE}.
  void ShowTutorial(const std::string& messageKey, float value, const Action& handler, float waitDuration);

 private:
  void Hide() { Self().Destroy(); }

  Ref<Text> _messageText;
};

}  // namespace Korvane::Gushmore
