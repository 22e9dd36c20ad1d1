/*
 * Registers prize flights along different paths, each sent to a tagged target in the scene and
 * then halted in mid-air by a time scale of zero.
 */
#include <string>

#include "driver/gallery.h"
#include "engine/scene/scenes.h"
#include "ui/flights/animation_source.h"

namespace Korvane::Gushmore {
namespace {

bool AddFlight(const std::string& name, AnimationType path, PrizeType prize, const std::string& tag, float delay) {
  // Captures by copy, because the name and tag strings are temporaries that are gone once
  // AddFlight returns.
  return Gallery::Add({.name = name, .open = [=](Driver& driver) {
                         const Ref<Object> target = Scenes::FindTagged(tag);
                         Context::AnimationSource().AnimateObject(
                             {.path = path, .prize = prize, .target = target, .amount = 25, .delay = delay});
                         // Adding the delay catches a late flight at the same stage: 0.7 gives a
                         // wait of 1.6 seconds.
                         driver.Wait(0.9 + delay);
                         Time::SetScale(0);
                       }});
}

const bool kFlights[] = {
    AddFlight("flight_circle", AnimationType::Circle, PrizeType::Money, "moneyTarget", 0),
    AddFlight("flight_small_circle", AnimationType::SmallCircle, PrizeType::Ruby, "RubiesTarget", 0),
    AddFlight("flight_turning", AnimationType::CircleWithRotation, PrizeType::Oil, "oilIcon", 0),
    AddFlight("flight_arc", AnimationType::ArcAnimation, PrizeType::Diamond, "diamondTarget", 0.7F),
};

}  // namespace
}  // namespace Korvane::Gushmore
