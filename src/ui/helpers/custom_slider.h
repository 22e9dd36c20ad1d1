#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class ScrollView;

/// Makes its object's slider show how far down a list has been scrolled.
class CustomSlider final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void Update() override;

  Ref<ScrollView> _scrollView;
};

}  // namespace Korvane::Gushmore
