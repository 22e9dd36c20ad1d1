#include "engine/scene/component.h"
#include "locations/table/location_utils.h"

namespace Korvane::Gushmore {

/// Hides the asteroid's decorations until it is opened. It hides its own object too, so it must not be on the marker.
class AsteroidMarkerController final : public Component {
 public:
  void Declare(Fields& fields) override {
    fields("text", _text)("asteroidShip", _asteroidShip)("shipLabel", _shipLabel);
  }

 private:
  void Start() override {
    if (LocationUtils::GetLocationState(LocationType::ASTEROID) == LocationState::OPENED) return;
    for (const Ref<Object>& decoration : {_text, GetObject(), _asteroidShip, _shipLabel}) decoration->SetActive(false);
  }

  Ref<Object> _text;
  Ref<Object> _asteroidShip;
  Ref<Object> _shipLabel;
};

GUSHMORE_COMPONENT(AsteroidMarkerController);

}  // namespace Korvane::Gushmore
