#pragma once

#include <cstdint>

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "extraction/containers/container_type.h"

namespace Korvane::Gushmore {

class Bundle;
class Text;

/// A location's oil storage: shows how full it is, and is collected by a tap on its object's button.
class ContainerView : public Component {
 public:
  void Declare(Fields& fields) override;

  /// The filled share, 1 when full.
  double Filling() const { return _filling; }
  Ref<Text> PercentLabel() const { return _text; }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnFillingChanged(const Bundle& bundle);
  void SetFilling(std::int64_t filling, std::int64_t volume);
  void OnTap();
  void Splash();

  ContainerType _containerType = ContainerType::NONE;
  Ref<Text> _text;
  Template _oilEffect;
  double _filling = 0;
};

}  // namespace Korvane::Gushmore
