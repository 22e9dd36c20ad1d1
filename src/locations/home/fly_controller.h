#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// The little plane that crosses home once a session with a ruby or money, to be had for a video.
class FlyController final : public Component, public IPointerDownHandler {
 public:
  void Declare(Fields& fields) override;

 private:
  void Start() override;
  void OnPointerDown(const PointerEvent& event) override;

  void BaseSetup();
  Routine Fly();
  Vec2 GetRandomPoint() const;
  Tween FlyTo(Vec2 point, float seconds);
  void OnDialogsCountChanged(int count);

  void Decline();
  void MoveReward();
  void Leave();

  Vec2 _startPos;
  Vec2 _endPos;
  float _flyTime = 5;
  Ease _flyBounce = Ease::InOutSine;
  Ref<SpriteRenderer> _body;
  Sprite _rubyBodySprite;
  Sprite _moneyBodySprite;
  Ref<Object> _diamond;
  Ref<Object> _money;
  int _rubyReward = 1;

  bool _isRubyTime = false;
  int _amount = 0;
};

}  // namespace Korvane::Gushmore
