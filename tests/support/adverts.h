#pragma once

#include "core/adverts/ads_helper.h"
#include "driver/driver.h"

namespace Korvane::Gushmore {

/// Plays on until requests for adverts are no longer ignored.
inline void WaitForAdverts(Driver& driver) {
  driver.WaitUntil([] { return Context::AdsHelper().IsInitialized(); }, "the start of the adverts");
}

/// Watches the rewarded video that is on screen to its end and lets it pay.
inline void WatchVideo(Driver& driver) { driver.Wait(5.2); }

}  // namespace Korvane::Gushmore
