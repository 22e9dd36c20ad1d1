#pragma once

#include <optional>

#include "engine/base/clock.h"
#include "extraction/containers/home_container_type.h"
#include "extraction/machines/machine_type.h"
#include "progression/equipment/rent_types.h"

namespace Korvane::Gushmore {

/// The rent of one gold or cactus item and the cooldown that starts with it. The flags stay on this device; the
/// instants (UTC) are in the save.
class RentSlot final {
 public:
  /// None for a kind that is never rented.
  static std::optional<RentSlot> Of(MachineType type);
  static std::optional<RentSlot> Of(HomeContainerType type);

  /// Anyone may rent the cactus; the gold items take `VIP` or `PRO_KIT`.
  bool IsOffered() const;
  bool IsGold() const { return _isGold; }
  bool IsRented() const;
  bool IsCoolingDown() const;
  Ticks GetRentEnd() const;
  Ticks GetCooldownEnd() const;

  /// Starts the rent and the cooldown, and puts the item to use.
  void StartRent() const;
  /// Puts the normal pump or barrel back to use, whichever is in use now.
  void EndRent() const;
  void EndCooldown() const;
  /// Ends the rent if it is over; when there is none, the cooldown if that is over.
  void Expire() const;

 private:
  struct Keys {
    RentTypes rented;
    RentTypes rentEnd;
    RentTypes coolingDown;
    RentTypes cooldownEnd;
  };

  RentSlot(const Keys& keys, bool isPump, bool isGold) : _keys(keys), _isPump(isPump), _isGold(isGold) {}

  Ticks GetRentDuration() const;

  Keys _keys;
  bool _isPump;
  bool _isGold;
};

}  // namespace Korvane::Gushmore
