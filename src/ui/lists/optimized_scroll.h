#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/widgets/scroll_view.h"

namespace Korvane::Gushmore {

/// A column of equal rows that keeps a screenful and one more. It sits beside a `ScrollView`.
class OptimizedScroll final : public Component {
 public:
  /// Fill this row with the entry of this index.
  Event<int, Ref<Object>> OnVisibilityChanged;

  void Declare(Fields& fields) override;

  /// Makes new rows and goes back to the top.
  void StartScroll(int elementsCount);

 private:
  struct Row {
    Ref<Object> object;
    int index = -1;
  };

  void Awake() override;
  void CoverWindow();
  float Pitch() const { return _childExample.Size().y + _spacing; }

  Template _childExample;
  float _xOffset = 0;
  float _spacing = 10;
  float _scrollRectHeightOffset = 0;
  float _contentSizeChange = -10;
  /// A list shorter than the view keeps this height, also after a longer one.
  float _authoredContentHeight = 0;

  /// A ring: entry `i` is shown by row `i % size`.
  std::vector<Row> _rows;
  int _elementsCount = 0;
};

}  // namespace Korvane::Gushmore
