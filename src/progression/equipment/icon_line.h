#pragma once

#include "engine/scene/component.h"

namespace Korvane::Gushmore {

class Image;
class Text;

/// A line of an icon, a few words and a value, which each kind of line fills in its own way.
class IconLine : public Component {
 public:
  void Declare(Fields& fields) override;

 protected:
  Ref<Image> _icon;
  Ref<Text> _titleText;
  Ref<Text> _valueText;
};

}  // namespace Korvane::Gushmore
