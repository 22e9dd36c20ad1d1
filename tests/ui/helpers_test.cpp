/*
 * Checks small view helpers in hand-made scenes: text formatting, scenery that shrinks when
 * tapped, scaling by world measures and widgets wired to one another. A test loads markup,
 * triggers one helper, lets time pass and reads the resulting text, scale or position.
 */
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/engine_test.h"
#include "ui/helpers/object_resizer_on_click.h"
#include "ui/text/localized_text.h"

namespace Korvane::Gushmore {

namespace {

class ViewHelpersTest : public EngineTest, public Tracked {};

TEST_F(ViewHelpersTest, LocalizedTextFormatsOnlyWithArguments) {
  LoadScene(R"(<use template="kit/label"/>)");
  const auto writer = Named<LocalizedText>("label");
  writer->SetText("{0:00}:{1:00}", 5, 7);
  EXPECT_EQ(Named<Text>("label")->GetText(), "05:07");
  // Without arguments the text is taken literally, so braces in it are shown and not read as a
  // placeholder.
  writer->SetText("{0}");
  EXPECT_EQ(Named<Text>("label")->GetText(), "{0}");
}

TEST_F(ViewHelpersTest, TappedSceneryComesBackToRestEvenWhenTappedAgainOnTheWay) {
  LoadScene(
      R"(<object name="bush" at="1 2" scale="0.5"><ObjectResizerOnClick finishResize="0.4" speedResize="0.2"/></object>)");
  // The second tap comes while the bush is still smaller than 0.5. It must come back to the
  // authored size, not to the size it had at that tap.
  for (int tap = 0; tap < 2; ++tap) {
    static_cast<IPointerClickHandler&>(*Named<ObjectResizerOnClick>("bush")).OnPointerClick({});
    RunFor(0.25);
    EXPECT_LT(Named("bush")->Scale().x, 0.5F);
  }
  RunFor(0.3);
  EXPECT_THAT(Named("bush")->Scale(), IsAt(0.5, 0.5));
  EXPECT_THAT(Named("bush")->Position(), IsAt(1, 2));
}

TEST_F(ViewHelpersTest, ScalersWorkFromTheWorldsMeasures) {
  // The parent stretches by 2 and 0.5, so an even 0.35 in the world needs local scales of 0.175
  // and 0.7. The sky is scaled in width alone, the tower in both directions.
  LoadScene(R"(<object scale="2 0.5"><object name="timer"><TimerScaler/></object></object>
    <object name="sky"><TestResize sideBorder="#edge" amountScale="0.9" isBackGround="true"/><object name="edge" at="4 0"/></object>
    <object name="tower"><TestResize sideBorder="#tip" amountScale="0.8"/><object name="tip" at="0 6.3"/></object>)");
  RunFor(0.2);
  EXPECT_THAT(Named("timer")->WorldScale(), IsAt(0.35, 0.35));
  EXPECT_THAT(Named("sky")->Scale(), IsAt(0.9, 1));
  EXPECT_THAT(Named("tower")->Scale(), IsAt(0.8, 0.8));
  EXPECT_THAT(Named("tower")->Position(), IsAt(0, 0.4));
}

TEST_F(ViewHelpersTest, ASliderFollowsItsListAndAButtonPressesAnother) {
  LoadScene(R"(<use template="kit/scroll_list" size="100 100"><object size="100 500"/></use>
    <use template="kit/slider"><CustomSlider scrollView="#list"/></use>
    <object name="main"><Button/><CustomButton mainButton="#." buttonToPress="#other"/></object>
    <object name="other"><Button/></object>)");
  Named<Button>("other")->OnClick.Add(this, [] { Named<ScrollView>("list")->SetVerticalPosition(0.25F); });
  Frames(1);
  Named<Button>("main")->Click();
  Frames(1);
  // Clicking main presses other, which scrolls the list to 0.25. The slider runs the opposite way
  // and so shows 0.75.
  EXPECT_NEAR(Named<Slider>("slider")->Value(), 0.75, 1e-3);
}

}  // namespace

}  // namespace Korvane::Gushmore
