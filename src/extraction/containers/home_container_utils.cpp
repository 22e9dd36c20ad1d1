/*
 * Stores the active barrel as a number and ownership as one flag per kind in the saved game, and
 * broadcasts a new active barrel or a purchase.
 */
#include "extraction/containers/home_container_utils.h"

#include "core/boot/context.h"
#include "core/catalogue/catalogue.h"
#include "core/messaging/messenger.h"
#include "engine/base/format.h"

namespace Korvane::Gushmore {
namespace {

constexpr const char* kActiveKey = "HomeContainerUtils.HOME_CONTAINER_TYPE_PREF";

std::string OwnedKey(HomeContainerType type) { return Concat("HomeContainerUtils.HOME_CONTAINER_PURCHASED_", type); }

}  // namespace

HomeContainerType HomeContainerUtils::GetActiveHomeContainerType() {
  const HomeContainerType saved =
      EnumFromNumber<HomeContainerType>(Context::DataHelper().GetLong(kActiveKey)).value_or(HomeContainerType::NONE);
  // An unknown saved number has become `NONE` above, and `NONE` becomes `NORMAL`, so callers get a
  // real kind.
  return saved == HomeContainerType::NONE ? HomeContainerType::NORMAL : saved;
}

const HomeContainer& HomeContainerUtils::GetActiveHomeContainer() {
  return HomeContainersContainer::Get(GetActiveHomeContainerType());
}

void HomeContainerUtils::SetActiveHomeContainer(HomeContainerType type) {
  // Saved before the broadcast, because listeners read the active kind back from the save.
  Context::DataHelper().SetLong(kActiveKey, static_cast<int>(type));
  Messenger::Broadcast(MessengerKeys::ACTIVE_HOME_CONTAINER_CHANGED, Bundle().Set(MessengerKeys::UPDATED_VALUE, type));
}

bool HomeContainerUtils::IsHomeContainerOwned(HomeContainerType type) {
  // `NORMAL` is owned without any saved flag, so clearing its flag does not take it away.
  return type == HomeContainerType::NORMAL || Context::DataHelper().GetLong(OwnedKey(type)) > 0;
}

bool HomeContainerUtils::IsHomeContainerOwned(std::string_view name) {
  return IsHomeContainerOwned(MemberNamed<HomeContainerType>(name));
}

void HomeContainerUtils::SetHomeContainerOwned(HomeContainerType type, bool purchased) {
  Context::DataHelper().SetLong(OwnedKey(type), purchased ? 1 : 0);
  // Taking a barrel away is silent; only gaining one is announced.
  if (!purchased) return;
  Messenger::Broadcast(MessengerKeys::HOME_CONTAINER_PURCHASED, Bundle().Set(MessengerKeys::CHANGED_ITEM, type));
}

void HomeContainerUtils::ClearState() {
  for (const HomeContainer& barrel : HomeContainersContainer::GetAll()) {
    if (barrel.priceType == PriceType::DIAMONDS) continue;
    // Barrels of the remaining price types lose nothing: 0 is written only where they are not
    // owned already.
    if (barrel.priceType == PriceType::MONEY || !IsHomeContainerOwned(barrel)) SetHomeContainerOwned(barrel, false);
  }
}

}  // namespace Korvane::Gushmore
