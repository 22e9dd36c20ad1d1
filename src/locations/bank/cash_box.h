#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class BankCourseController;
class SpriteSwap2DButton;
class Text;

/// A window of the bank, whose rate changes every few seconds.
class CashBox final : public Component {
 public:
  using TapHandler = Callback<Ref<CashBox>, int>;

  void Declare(Fields& fields) override;

  /// What a tap passes on. For a premium player it can be better than the rate on show.
  int CurrentRate() const { return _currentRate; }
  void Setup(TapHandler callback) { _callback = std::move(callback); }
  void SetupOnchangeAction(Action onChange) { _onPriceChange = std::move(onChange); }
  void SetCurrentPrice(int rate);

 private:
  void Start() override;
  Routine SetupPrice();
  int GetRandomRate() const;
  bool MayShow(int rate) const;
  void OnClicked();

  Ref<Text> _priceText;
  Ref<SpriteSwap2DButton> _button;
  Ref<Object> _light;
  Ref<BankCourseController> _controller;
  /// For a bad, a fair and a good rate, like the button's sprites.
  std::vector<Color> _colors;

  int _currentRate = 0;
  std::int64_t _sellNumber = 0;
  bool _vip = false;
  bool _proPass = false;
  std::vector<Ref<CashBox>> _cashBoxes;
  TapHandler _callback;
  Action _onPriceChange;
};

}  // namespace Korvane::Gushmore
