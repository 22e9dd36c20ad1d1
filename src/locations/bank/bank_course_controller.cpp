#include "locations/bank/bank_course_controller.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "core/premium/prem_purchase_utils.h"
#include "engine/base/random.h"
#include "engine/render/line.h"
#include "locations/bank/bank_utils.h"

namespace Korvane::Gushmore {

namespace {

constexpr float kScaleHeight = 0.6F;

}  // namespace

GUSHMORE_COMPONENT(BankCourseController);

void BankCourseController::Declare(Fields& fields) {
  fields("renderer", _renderer)("minRate", _minRate)("maxRate", _maxRate);
  fields("minGraphic", _minGraphic)("maxGraphic", _maxGraphic);
}

void BankCourseController::Start() {
  if (PremPurchaseUtils::IsPurchased(PremPurchaseType::VIP)) _maxRate *= BankUtils::kVipFactor;
  Initialize();
}

void BankCourseController::Initialize() {
  std::vector<Vec2> points = _renderer->Points();
  for (Vec2& point : points) point.y = Random::Range(_minGraphic, _maxGraphic);
  _renderer->SetPoints(std::move(points));
}

void BankCourseController::Setup(float rate) {
  std::vector<Vec2> points = _renderer->Points();
  const float latest = (rate - _minRate) / (_maxRate - _minRate) * kScaleHeight + _minGraphic;
  for (std::size_t i = 0; i < points.size(); ++i) points[i].y = i + 1 < points.size() ? points[i + 1].y : latest;
  _renderer->SetPoints(std::move(points));
}

}  // namespace Korvane::Gushmore
