#pragma once

#include "engine/render/graphic.h"
#include "progression/bonuses/bonuses.h"

namespace Korvane::Gushmore {

/// Shows on a "watch video" button whether a video can be played now. Every reference is optional.
class AdsViewController final : public Component {
 public:
  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _watch.Stop(); }

  Routine Watch();
  void Refresh(bool available);

  Ref<Object> _loadingEffect;
  Ref<Graphic> _text;
  Ref<Graphic> _buttonImage;
  Ref<Graphic> _adImage;
  Bonuses _bonusType = Bonuses::NONE;
  Job _watch;
};

}  // namespace Korvane::Gushmore
