/*
 * Opens prepared gallery screens and checks by pixel rectangles that their parts do not collide.
 * Objects are found by name, or by component below a named root, and then measured with
 * Inspector::PixelRect. In these rectangles y grows downwards, so one thing stands below another
 * when its min.y is at least the other's max.y. A screen has to be opened before anything is
 * looked up or measured.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/format.h"
#include "engine/inspect/inspector.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "extraction/machine_views/click_swipe_machine.h"
#include "support/gallery_screen.h"
#include "ui/dialogs/toast.h"

namespace Korvane::Gushmore {
namespace {

// Width and height in pixels: one width at two heights, to try a layout with little and with ample
// vertical room.
constexpr Vec2 kScreens[] = {{720, 1280}, {720, 1600}};
// Between two rows of buttons that must not read as one block.
constexpr float kGapBetweenRows = 16;

// Compares paths as text, hence the slash: for a root at "a/left", "a/left/b" is within but
// "a/leftover" is not. The root's own path lacks that slash, so it is matched by address.
bool IsWithin(const Object& object, const Object& root) {
  return object.Path().starts_with(root.Path() + "/") || &object == &root;
}

/// The objects below `root` that have a `T`.
template <class T>
std::vector<Ref<Object>> Below(const Object& root) {
  std::vector<Ref<Object>> found;
  for (const auto& component : Scenes::FindAll<T>()) {
    if (IsWithin(*component->GetObject(), root)) found.push_back(component->GetObject());
  }
  return found;
}

bool Overlap(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

class GalleryLayoutTest : public GameTest {
 protected:
  void Open(const std::string& name, Vec2 size, const std::string& language = "en") {
    // Size and language must be in the options before the call that opens the screen with them.
    options.size = size;
    options.launch.language = language;
    OpenGalleryScreen(*this, name, options);
  }

  /// The buttons of the HUD's left and right columns.
  static std::vector<Ref<Object>> ColumnButtons() {
    std::vector<Ref<Object>> buttons = Below<Button>(*Scenes::FindNamed("top/left"));
    for (const auto& button : Below<Button>(*Scenes::FindNamed("top/right"))) buttons.push_back(button);
    return buttons;
  }
};

struct Toasted {
  const char* screen;
  const char* language;
  /// What the toast speaks of, below the machine; empty for nothing.
  const char* subject;
};

void PrintTo(const Toasted& shown, std::ostream* out) { *out << shown.screen << " in " << shown.language; }

class ToastLayoutTest : public GalleryLayoutTest, public testing::WithParamInterface<std::tuple<Toasted, Vec2>> {};

TEST_P(ToastLayoutTest, AToastLeavesTheColumnsAndWhatItSpeaksOfInSight) {
  const auto& [shown, size] = GetParam();
  Open(shown.screen, size, shown.language);
  const Ref<Toast> toast = Scenes::Find<Toast>();
  // Ends the test when there is no toast, as the next line dereferences it.
  ASSERT_TRUE(toast);
  const Rect box = Inspector::PixelRect(*toast->GetObject());
  std::vector<Ref<Object>> inSight = ColumnButtons();
  // The subject is searched for only inside the machine; with an empty one the toast is checked
  // against the columns alone.
  if (*shown.subject != '\0') inSight.push_back(Scenes::Find<ClickSwipeMachine>()->GetObject()->Find(shown.subject));
  for (const auto& object : inSight) EXPECT_FALSE(Overlap(box, Inspector::PixelRect(*object))) << object->Path();
}

// Three cases at two sizes make six runs.
INSTANTIATE_TEST_SUITE_P(Screens, ToastLayoutTest,
                         testing::Combine(testing::Values(Toasted{"pump_double_hint", "en", "lever"},
                                                          Toasted{"pump_double_hint", "ru", "lever"},
                                                          Toasted{"bank_no_oil", "ru", ""}),
                                          testing::ValuesIn(kScreens)));

TEST_F(GalleryLayoutTest, WithTheBannerTheBanksServicesStandApartFromHomeAndMap) {
  for (const Vec2 size : kScreens) {
    SCOPED_TRACE(size.y);
    Open("platform_banner", size);
    // Keeps the lowest bottom edge of the three buttons, whichever has it. With bottoms at 900,
    // 940 and 920 it ends at 940, so home and map must start at 956 or below.
    float servicesBottom = 0;
    for (const char* name : {"sellDiamonds", "moneyForVideo", "bribe"}) {
      servicesBottom = std::max(servicesBottom, Inspector::PixelRect(*Scenes::FindNamed(name)).max.y);
    }
    for (const char* name : {"homeButton", "mapButton"}) {
      EXPECT_GE(Inspector::PixelRect(*Scenes::FindNamed(name)).min.y - servicesBottom, kGapBetweenRows) << name;
    }
    // Squeezed between the windows and the navigation, the services stay clear of the windows' Sell buttons.
    for (const char* window : {"window1/booth", "window2/booth", "window3/booth"}) {
      // Touching is allowed here: a window may end exactly where the services begin.
      EXPECT_LE(Inspector::PixelRect(*Scenes::FindNamed(window)).max.y,
                Inspector::PixelRect(*Scenes::FindNamed("services")).min.y)
          << window;
    }
  }
}

TEST_F(GalleryLayoutTest, AShopTilesPictureStandsBelowItsName) {
  Open("shop_page_pumps", kScreens[0], "ru");
  for (const char* tile : {"pumpSilver", "pumpSilverDouble", "pumpGold", "pumpGoldDouble", "barrelSilverDouble"}) {
    const Rect name = Inspector::PixelRect(*Scenes::FindNamed(Concat(tile, "/caption")));
    const Rect picture = Inspector::PixelRect(*Scenes::FindNamed(Concat(tile, "/goods/picture")));
    EXPECT_GE(picture.min.y, name.max.y) << tile;
  }
}

}  // namespace
}  // namespace Korvane::Gushmore
