/*
 * Starts one animation on each of two scene objects when the map starts: an automatic shake for
 * one, a spaceship flight for the other. Both references go straight to AnimationSource without a
 * check.
 */
#include "engine/scene/component.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {

/// Sets the map's two spacecraft going.
class MapLocation final : public Component {
 public:
  void Declare(Fields& fields) override { fields("spaceship", _spaceship)("spaceAsteroid", _spaceAsteroid); }

 private:
  void Start() override {
    AnimationSource::ShakeAuto(_spaceship);
    AnimationSource::AnimSpaceShip(_spaceAsteroid);
  }

  Ref<Object> _spaceship;
  Ref<Object> _spaceAsteroid;
};

GUSHMORE_COMPONENT(MapLocation);

}  // namespace Korvane::Gushmore
