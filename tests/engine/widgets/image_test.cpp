/*
 * Checks the geometry that an image draws for its fill, clip and aspect settings. Each case loads
 * one image of 200 by 200, draws it into a list, adds up the triangle areas and compares the total
 * and the bounding rectangle. At 100 canvas units to a world unit the full image is 2 by 2, with
 * area 4.
 */
#include "engine/widgets/image.h"
#include "support/touch_test.h"

namespace Korvane::Gushmore {
namespace {

using ImageTest = TouchTest;

TEST_F(ImageTest, CoversTheAreaThatItsFillCallsFor) {
  struct Case {
    std::string fields;
    float area;
    Rect bounds;
  };
  const Case cases[] = {{R"(sprite="kit/panel")", 4, {{-1, -1}, {1, 1}}},
                        {R"(sprite="kit/bar_green" fill="Horizontal" fillAmount="0.25")", 1, {{-1, -1}, {-0.5F, 1}}},
                        {R"(fill="Vertical" fillAmount="0.25" fillReversed="true")", 1, {{-1, 0.5F}, {1, 1}}},
                        {R"(fill="Radial" fillAmount="0.125")", 0.5F, {{0, 0}, {1, 1}}},
                        {R"(fill="Radial" fillAmount="0.5" fillReversed="true")", 2, {{-1, -1}, {0, 1}}},
                        {R"(fill="Radial" fillAmount="0.75")", 3, {{-1, -1}, {1, 1}}},
                        {R"(clipTop="0.25")", 3, {{-1, -1}, {1, 0.5F}}},
                        {R"(sprite="kit/toggle_on" preserveAspect="true")", 2.133F, {{-1, -0.533F}, {1, 0.533F}}}};
  for (const auto& [fields, area, bounds] : cases) {
    SCOPED_TRACE(fields);
    LoadCanvas(R"(<object size="200 200"><Image )" + fields + "/></object>");
    DrawList list;
    Engine::Draw(list);
    ASSERT_EQ(list.Batches().size(), 1U);
    const auto corner = [&list](std::size_t index) { return list.Vertices()[list.Indices()[index]].position; };
    float drawn = 0;
    // Starts from a drawn corner, as a rectangle starting at zero would take in the middle of the
    // image even where a quarter bar ends at -0.5.
    Rect around{corner(0), corner(0)};
    for (std::size_t index = 0; index < list.Indices().size(); index += 3) {
      drawn +=
          std::abs(Transform{corner(index + 1) - corner(index), corner(index + 2) - corner(index), {}}.Determinant()) /
          2;
    }
    for (const auto& vertex : list.Vertices()) around = around.Including(vertex.position);
    EXPECT_NEAR(drawn, area, 1e-3);
    EXPECT_THAT(around.min, IsAt(bounds.min.x, bounds.min.y));
    EXPECT_THAT(around.max, IsAt(bounds.max.x, bounds.max.y));
  }
}

}  // namespace

}  // namespace Korvane::Gushmore
