#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "extraction/machines/machine_type.h"
#include "progression/constructor/constructor_hands_type.h"
#include "progression/constructor/constructor_part_type.h"
#include "progression/constructor/constructor_type.h"

namespace Korvane::Gushmore {

/// The six pumps that are assembled from parts, and the parts that the player owns.
class ConstructorUtils final {
 public:
  static int GetBasePrice(ConstructorType type);
  static MachineType GetMachineType(ConstructorType type);
  static ConstructorHandsType GetHandsType(ConstructorType type);
  /// The constructor that builds this pump, if any does.
  static std::optional<ConstructorType> FindByMachine(MachineType machine);

  /// Every part of the constructor, in order.
  static std::vector<ConstructorPartType> GetPartType(ConstructorType type);
  static int GetPartsCount(ConstructorType type);
  static int GetPartIndex(ConstructorType type, ConstructorPartType part);

  static std::int64_t GetPartCount(ConstructorType type, ConstructorPartType part);
  static void SetPartCount(ConstructorType type, ConstructorPartType part, std::int64_t count);
  static bool IsPartOwned(ConstructorType type, ConstructorPartType part);
  static int GetOwnedPartsCount(ConstructorType type);
  static std::vector<ConstructorPartType> GetOwnedParts(ConstructorType type);
  static std::vector<ConstructorPartType> GetNotOwnedParts(ConstructorType type);
  static void SetAllPartsOwned(ConstructorType type);

  /// Records that the equipment shop sold the constructor's pump.
  static void SetConstructorOwned(ConstructorType type);
  static bool IsCompensationReceived(ConstructorType type);
  static void SetCompensationReceived(ConstructorType type, bool state);

  /// What the forge asks for the next part, in laboratory currency; the first is free.
  static std::int64_t GetPartPrice(ConstructorType type);
  static double GetExtractionMultipliyer(ConstructorType type);
  /// How many times as often as the normal pump this one drops a diamond.
  static double GetDiamondChance(ConstructorType type);
};

}  // namespace Korvane::Gushmore
