/*
 * Keeps a count between two bounds and shows it with a rate and a result worked out from both.
 * Setup, the buttons and typed input all go through SetCount, which clamps the count, redraws the
 * lines and then raises the event. Listeners therefore get a count that is already clamped and
 * shown.
 */
#include "ui/choosers/choose_count_view.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/widgets/button.h"
#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {

namespace {

constexpr std::int64_t kLargestStep = 100'000'000;

}  // namespace

GUSHMORE_COMPONENT(ChooseCountView);

void ChooseCountView::Declare(Fields& fields) {
  fields("countText", _countText)("rateText", _rateText)("resultText", _resultValueText);
  fields("countFormat", _countTextKey)("rateFormat", _rateTextKey)("resultFormat", _resultTextKey);
  fields("lessButton", _lessButton)("moreButton", _moreButton)("changeStep", _changeStep);
}

void ChooseCountView::Start() {
  _lessButton->OnClick.Add(this, &ChooseCountView::Less);
  _moreButton->OnClick.Add(this, &ChooseCountView::More);
}

void ChooseCountView::Setup(float rate, std::int64_t minCount, std::int64_t maxCount,
                            ResultValueCalculator calculator) {
  _rate = rate;
  _minCount = minCount;
  _maxCount = maxCount;
  _resultValueCalculator = std::move(calculator);
  // Must come last, since the clamp, the redraw and the event all use the fields set above.
  SetCount(maxCount);
}

void ChooseCountView::SetCount(std::int64_t count) {
  // The maximum is applied last and wins over a larger minimum: bounds of 5 and 3 give 3.
  _count = std::min(std::max(count, _minCount), _maxCount);
  UpdateView();
  OnCountChanged.Invoke(_rate, _count);
}

void ChooseCountView::SetCountTextKey(std::string format) {
  _countTextKey = std::move(format);
  UpdateView();
}

void ChooseCountView::SetRateTextKey(std::string format) {
  _rateTextKey = std::move(format);
  UpdateView();
}

void ChooseCountView::SetResultTextKey(std::string format) {
  _resultTextKey = std::move(format);
  UpdateView();
}

void ChooseCountView::UpdateView() {
  _countText->SetText(_countTextKey.empty() ? "{0:0}" : _countTextKey, _count);
  Log::Info("[CCV] UpdateView : count {}, {} result line", _count, _resultValueText ? "with a" : "no");
  if (_rateText) _rateText->SetText(_rateTextKey, _rate);
  if (_resultValueText) _resultValueText->SetText(_resultTextKey, Result());
}

std::int64_t ChooseCountView::StepAt(std::int64_t count) const {
  if (_changeStep != 0) return _changeStep;
  // 250 steps by 100, and 0 or less by 1. More takes 100 to 200, but Less asks for the step of 99,
  // which is 10, and goes to 90.
  std::int64_t step = 1;
  while (step < kLargestStep && step * 10 <= count) step *= 10;
  return step;
}

std::int64_t ChooseCountView::Result() const {
  if (_resultValueCalculator) return _resultValueCalculator(_rate, _count);
  return Saturate(std::ceil(_rate * static_cast<float>(_count)));
}

}  // namespace Korvane::Gushmore
