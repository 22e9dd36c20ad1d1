#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class CommonLocationController;
class OilDialogsContainer;

/// The base of a location's own script. A scene has at most one, and its location controller finds it.
class LocationBase : public Component {
 public:
  /// Called when the scene starts, before the visit is counted. An override calls this first.
  virtual void Init(const Ref<OilDialogsContainer>& dialogsContainer,
                    const Ref<CommonLocationController>& locationController) {
    _dialogsContainer = dialogsContainer;
    _locationController = locationController;
  }

 protected:
  Ref<OilDialogsContainer> _dialogsContainer;
  Ref<CommonLocationController> _locationController;
};

}  // namespace Korvane::Gushmore
