#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Button;
class LocalizedText;

/// A count between two bounds with "less" and "more" buttons, a rate, and the result of the two.
class ChooseCountView : public Component {
 public:
  using ResultValueCalculator = std::function<std::int64_t(float rate, std::int64_t count)>;

  /// Raised with the rate and the count.
  Event<float, std::int64_t> OnCountChanged;

  void Declare(Fields& fields) override;

  /// Starts at the maximum. Without a calculator the result is rate times count, rounded up.
  void Setup(float rate, std::int64_t minCount, std::int64_t maxCount, ResultValueCalculator calculator = nullptr);
  void SetCount(std::int64_t count);
  void More() { SetCount(SaturatingAdd(_count, StepAt(_count))); }
  void Less() { SetCount(SaturatingSubtract(_count, StepAt(SaturatingSubtract(_count, 1)))); }

  std::int64_t Count() const { return _count; }
  float Rate() const { return _rate; }
  /// 0 steps by the count's highest decimal place.
  void SetChangeStep(std::int64_t step) { _changeStep = step; }

  // The formats of the three lines, such as "{0} each".
  void SetCountTextKey(std::string format);
  void SetRateTextKey(std::string format);
  void SetResultTextKey(std::string format);

 protected:
  void Start() override;
  virtual void UpdateView();
  const Ref<LocalizedText>& CountText() const { return _countText; }

 private:
  std::int64_t StepAt(std::int64_t count) const;
  std::int64_t Result() const;

  Ref<LocalizedText> _countText;
  Ref<LocalizedText> _rateText;
  Ref<LocalizedText> _resultValueText;
  std::string _countTextKey;
  std::string _rateTextKey = "{0}";
  std::string _resultTextKey = "{0}";
  Ref<Button> _lessButton;
  Ref<Button> _moreButton;
  std::int64_t _changeStep = 0;

  float _rate = 0;
  std::int64_t _count = 0;
  std::int64_t _minCount = 0;
  std::int64_t _maxCount = 0;
  ResultValueCalculator _resultValueCalculator;
};

}  // namespace Korvane::Gushmore
