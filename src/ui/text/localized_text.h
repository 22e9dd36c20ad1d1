#pragma once

#include <string>

#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Writes formatted text into its object's `Text`, if it has one. It translates nothing: callers do.
class LocalizedText final : public Component {
 public:
  void SetExactText(std::string text);

  /// Without arguments the format is written as it is, braces included. Throws when they do not match it.
  template <class... Args>
  void SetText(const std::string& format, const Args&... args) {
    SetExactText(sizeof...(Args) == 0 ? format : Format(format, args...));
  }

  void SetColor(Color color);
  void Fade(float alpha, float seconds);
};

}  // namespace Korvane::Gushmore
