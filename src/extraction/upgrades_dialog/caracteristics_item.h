#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Text;

/// A line that names one gain of an upgrade, such as "+400 Volume".
class CaracteristicsItem final : public Component {
 public:
  void Declare(Fields& fields) override;

  /// The line is hidden unless the bonus is above 0.
  void Setup(const std::string& titleTerm, std::int64_t bonus);

 private:
  Ref<Text> _title;
  Ref<Text> _value;
};

}  // namespace Korvane::Gushmore
