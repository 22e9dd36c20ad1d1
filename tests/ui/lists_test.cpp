/*
 * Scrolls, edits and lays out lists of numbered rows, and compares the rows in view with those
 * that the scroll position calls for. The fixture is itself the adapter: lists ask it for the row
 * count and have it write an entry's number into a row. Since 200 entries are shown by a handful
 * of reused objects, the numbers are read back from the rows, which exposes one that was moved but
 * not refilled. Edits must reach the entries before the list is told of them.
 */
#include <numeric>

#include "engine/text/text.h"
#include "support/touch_test.h"
#include "ui/lists/optimized_scroll.h"
#include "ui/lists/recycle_list_view.h"
#include "ui/lists/simple_list_view.h"
#include "ui/lists/typed_list_view.h"

namespace Korvane::Gushmore {
namespace {

using testing::ElementsAre;

/// Lists of numbered rows, 184 high, in a view of 760.
class ListsTest : public TouchTest, public Tracked, public ITypedListAdapter, public ISimpleListAdapter {
 public:
  int GetItemsCount() const override { return static_cast<int>(entries.size()); }
  void SetupView(int position, int, const Ref<Object>& row) override { SetupView(position, row); }
  void SetupView(int position, const Ref<Object>& row) override {
    row->Find("title")->Get<Text>()->SetText(ToText(entries.at(position)));
  }

 protected:
  // At first an entry equals its own position, so a number read from a row says which position it
  // shows.
  ListsTest() { std::iota(entries.begin(), entries.end(), 0); }

  static int EntryOf(const Ref<Object>& row) { return std::stoi(row->Find("title")->Get<Text>()->GetText()); }

  /// The entries that reach into the view, from the top.
  static std::vector<int> InView() {
    // The map sorts by depth, which grows downwards while y grows upwards. Two rows at the same
    // depth would merge into one and so fail the comparison.
    std::map<float, int> byDepth;
    for (const auto& row : Named("rows")->Children()) {
      // Switched-off rows and rows wholly outside the view may exist for reuse and do not count.
      if (!row->IsActive() || row->WorldRect().Intersection(Named("list")->WorldRect()).IsEmpty()) continue;
      byDepth[-row->Position().y] = EntryOf(row);
    }
    std::vector<int> seen;
    for (const auto& [depth, entry] : byDepth) seen.push_back(entry);
    return seen;
  }

  /// What the scroll position says should be there.
  std::vector<int> Expected() const {
    const float scrolled = Named("rows")->AnchoredPosition().y;
    std::vector<int> expected;
    for (int index = 0; index < GetItemsCount(); ++index) {
      // Rows follow each other every 198, which is their height of 184 and a gap of 14.
      const float top = firstRowInset + 198.0F * static_cast<float>(index) - scrolled;
      // A row that merely touches an edge is not in view: with no inset and 184 scrolled, row 0
      // ends exactly at the top and is left out.
      if (top < 760 && top + 184 > 0) expected.push_back(entries[index]);
    }
    return expected;
  }

  void FlingToTheEndAndBack() {
    for (const float direction : {1.0F, -1.0F}) {
      for (int fling = 0; fling < 12; ++fling) {
        Down({0, -350 * direction});
        for (const float y : {-300.0F, 0.0F, 350.0F}) Move({0, y * direction});
        Up();
        // The comparison runs in every frame while the fling coasts, since a row recycled too late
        // would be missing for just a moment.
        for (int frame = 0; frame < 40; ++frame) {
          Frames(1);
          ASSERT_EQ(InView(), Expected());
        }
      }
      EXPECT_THAT(InView(), testing::Contains(direction > 0 ? 199 : 0));
    }
    Input::Wheel(Pixel({}), -30);
    Frames(1);
    EXPECT_GT(InView().at(0), 10);
    EXPECT_EQ(InView(), Expected());
    // At most five rows of 184 can reach into 760 at this spacing, so six objects leave one to
    // spare.
    EXPECT_LE(Named("rows")->Children().size(), 6U);
  }

  template <class List>
  void EditAndCompare(List& list) {
    // The edits turn 0, 1, 2 into 1, 2, then 1, 2, 7 and finally 1, 5, 7. One frame has to settle
    // all three notices, with no surplus row object left.
    entries = {0, 1, 2};
    list.SetAdapter(this);
    entries.erase(entries.begin());
    list.OnItemRemoved(0);
    entries.push_back(7);
    list.OnItemAdded();
    entries[1] = 5;
    list.OnItemChanged(1);
    Frames(1);
    EXPECT_THAT(InView(), ElementsAre(1, 5, 7));
    EXPECT_EQ(Named("rows")->Children().size(), 3U);
    entries = {9};
    list.OnItemsChanged();
    Frames(1);
    EXPECT_THAT(InView(), ElementsAre(9));
  }

  std::vector<int> entries = std::vector<int>(200);
  float firstRowInset = 0;
};

TEST_F(ListsTest, TwoHundredRecycledRowsFlingWithAScreenfulOfObjects) {
  LoadCanvas(R"(<use template="kit/recycle_list"/>)");
  const auto list = Named<RecycleListView>("rows");
  list->SetAdapter(this);
  FlingToTheEndAndBack();

  list->ScrollTo(150);
  EXPECT_EQ(EntryOf(list->RowAt(150)), 150);
  // The requested row stands in the middle of the view, and it does so without a frame passing.
  EXPECT_NEAR(list->RowAt(150)->Position().y, 0, 0.01);
  // The new entry takes position 150 in the middle, and the old one moves a row down. The scroll
  // position stays as it was.
  entries.insert(entries.begin() + 150, 999);
  list->OnItemAdded(150);
  EXPECT_THAT(InView(), ElementsAre(148, 149, 999, 150, 151));

  // The list is scrolled far beyond two rows, so it has to come back to the top for them to be
  // seen.
  entries.resize(2);
  list->OnItemsChanged();
  Frames(1);
  EXPECT_THAT(InView(), ElementsAre(0, 1));
}

TEST_F(ListsTest, TwoHundredEvenRowsFlingWithAScreenfulOfObjects) {
  LoadCanvas(R"(<use template="kit/even_list"/>)");
  const auto list = Named<OptimizedScroll>("list");
  list->OnVisibilityChanged.Add(this, [this](int index, const Ref<Object>& row) { SetupView(index, row); });
  list->StartScroll(200);
  // In this list the first row starts 7 below the top, half of the gap between rows.
  firstRowInset = 7;
  FlingToTheEndAndBack();

  list->StartScroll(2);
  Frames(1);
  EXPECT_THAT(InView(), ElementsAre(0, 1));
}

TEST_F(ListsTest, EvenRowsTooFewToFillTheViewLeaveTheContentAsAuthored) {
  LoadCanvas(R"(<use template="kit/even_list"><set object="rows" size="0 50"/></use>)");
  const auto list = Named<OptimizedScroll>("list");
  list->OnVisibilityChanged.Add(this, [this](int index, const Ref<Object>& row) { SetupView(index, row); });
  // Four rows of 198 reach the bottom of the view.
  const std::pair<int, float> cases[] = {{3, 50}, {4, 792}, {200, 39600}, {3, 50}};
  // Three rows need 594 of the 760 and leave the authored 50 alone, while four need 792. The last
  // round returns to three, so the authored height has to be remembered after it was replaced.
  for (const auto& [count, height] : cases) {
    list->StartScroll(count);
    EXPECT_EQ(Named("rows")->Size().y, height) << count;
  }
  Frames(1);
  EXPECT_THAT(InView(), ElementsAre(0, 1, 2));
}

TEST_F(ListsTest, EveryListFollowsEditsInOrder) {
  LoadCanvas(R"(<use template="kit/recycle_list"/>)");
  EditAndCompare(*Named<RecycleListView>("rows"));
  LoadCanvas(
      R"(<use template="kit/scroll_list"><set object="rows"><TypedListView itemSamples="kit/list_row"/></set></use>)");
  EditAndCompare(*Named<TypedListView>("rows"));
  LoadCanvas(
      R"(<use template="kit/scroll_list"><set object="rows"><SimpleListView itemSample="kit/list_row"/></set></use>)");
  EditAndCompare(*Named<SimpleListView>("rows"));
}

TEST(ListLayoutTest, AGridAlignsOnlyItsIncompleteLastLine) {
  const std::vector<Vec2> sizes(7, {100, 50});
  // Seven items in lines of three leave one for the last line. Three lines of 50, two gaps of 20
  // and a padding of 5 at both ends make the length of 200.
  ListLayout grid{.lineSize = 3, .scrollPadding = 5, .itemsPadding = {10, 20}};
  EXPECT_THAT(grid.Arrange(sizes).rows[6].Centre(), IsAt(-10, -170));
  EXPECT_EQ(grid.Arrange(sizes).length, 200);
  grid.alignment = ListLayout::Alignment::Left;
  EXPECT_THAT(grid.Arrange(sizes).rows[6].Centre(), IsAt(-70, -170));
  // Item 5 closes a full line and stays at 110, while the lone last item has moved from -10 to
  // -70.
  EXPECT_THAT(grid.Arrange(sizes).rows[5].Centre(), IsAt(110, -100));
  grid.orientation = ListLayout::Orientation::Horizontal;
  // Lines are now columns, and item 3 heads the second: 5 + 100 + 10 + 50 puts its centre at 165.
  EXPECT_THAT(grid.Arrange(sizes).rows[3].Centre(), IsAt(165, 70));
}

}  // namespace
}  // namespace Korvane::Gushmore
