#pragma once

#include "engine/base/event.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "extraction/container_views/home_containers_prefabs_container.h"
#include "extraction/containers/home_container_type.h"

namespace Korvane::Gushmore {

class HomeContainerView;

/// Keeps the active barrel standing in the home scene.
class HomeContainerViewController final : public Component {
 public:
  /// `IsBarrelReady` is still false while its listeners run.
  Event<> BarrelLoaded;

  void Declare(Fields& fields) override;

  bool IsBarrelReady() const { return _barrelCreated; }
  Ref<HomeContainerView> ActiveContainer() const { return _containerView; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowActiveBarrel();
  void PlaceBarrel();

  Asset<HomeContainersPrefabsContainer> _prefabsContainer;
  HomeContainerType _type = HomeContainerType::NONE;
  Ref<HomeContainerView> _containerView;
  Job _load;
  bool _barrelCreated = false;
};

}  // namespace Korvane::Gushmore
