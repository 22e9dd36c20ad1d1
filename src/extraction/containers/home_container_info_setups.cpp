/*
 * Fetches the barrel setups from the game data by their path, as a shared constant reference.
 */
#include "extraction/containers/home_container_info_setups.h"

namespace Korvane::Gushmore {

GUSHMORE_DATA(HomeContainerInfoSetups);

const HomeContainerInfoSetups& HomeContainerInfoSetups::Shipped() {
  return Data::Get<HomeContainerInfoSetups>("extraction/barrels");
}

}  // namespace Korvane::Gushmore
