#pragma once

#include <vector>

#include "core/wallet/counter_type.h"
#include "engine/content/template.h"
#include "locations/city/city_upgrade_type.h"

namespace Korvane::Gushmore {

class LocalizedText;
class PriceButton;
class Toggle;

/// What the city, the villa and the farm share: one object for each level, and a button that buys the next.
class CityStrip : public Component {
 public:
  void Declare(Fields& fields) override;

 protected:
  static constexpr float kVolume = 0.7F;

  CityStrip(CityUpgradeType type, CounterType currency) : _type(type), _currency(currency) {}

  void Awake() override;
  void Start() override;

  int Level() const;
  double Price() const;
  double Balance() const;
  const std::vector<Ref<Object>>& Objects() const { return _objects; }

  /// Shows the next object, and saves and announces its level. It charges nothing.
  void BuildNextLevel();
  /// Lets the object fall into its place, where it raises the effect.
  void Drop(const Ref<Object>& object, Action onLanded = nullptr);
  void PlayEffect(const Ref<Object>& object);

 private:
  virtual void Purchase() = 0;
  /// Brings in the object of a level that is being bought.
  virtual void Reveal(int index) = 0;

  void OnEnable() override;
  void OnDisable() override;
  bool IsComplete() const;
  void UpdatePriceView();

  CityUpgradeType _type;
  CounterType _currency;
  /// Its children are the levels' objects, in order.
  Ref<Object> _levels;
  Ref<Toggle> _tab;
  Ref<PriceButton> _upgradeButton;
  Ref<LocalizedText> _upgradePrice;
  Ref<LocalizedText> _upgradeLvlTextInLine;
  Color _regularPriceColor;
  Color _notEnoughtMoneyColor;
  Template _effect;

  std::vector<Ref<Object>> _objects;
};

}  // namespace Korvane::Gushmore
