#include <algorithm>

#include "engine/render/graphic.h"
#include "engine/scene/component.h"

namespace Korvane::Gushmore {

/// Gives its place up while any of its siblings shows something, and stands at `aside` meanwhile.
class StepAside final : public Component {
 public:
  void Declare(Fields& fields) override { fields("aside", _aside); }

 private:
  void Awake() override { _place = Self().AnchoredPosition(); }

  void LateUpdate() override {
    const Vec2 wanted = IsPlaceTaken() ? _aside : _place;
    if (Self().AnchoredPosition() != wanted) Self().SetAnchoredPosition(wanted);
  }

  bool IsPlaceTaken() const {
    return std::ranges::any_of(Self().Parent()->Children(), [this](const Ref<Object>& sibling) {
      return sibling != GetObject() && sibling->IsActive() && sibling->GetInChildren<Graphic>();
    });
  }

  Vec2 _place;
  Vec2 _aside;
};

GUSHMORE_COMPONENT(StepAside);

}  // namespace Korvane::Gushmore
