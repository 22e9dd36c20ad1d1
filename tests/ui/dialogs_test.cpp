/*
 * Plays a started game whose scenes hold nothing but the dialog layers, and checks what a player
 * or caller can observe: the order of callbacks, shading, the back key, toasts, counts typed or
 * stepped, and the text and placement of styled dialogs. A test opens dialogs through the layer,
 * waits for them to come up, then taps or presses back. Callbacks append words to one shared list,
 * so a single comparison covers both their order and their number. Waits matter, because some
 * effects are immediate and others need frames.
 */
#include <gmock/gmock.h>

#include "core/messaging/messenger.h"
#include "engine/content/content.h"
#include "engine/text/text.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "ui/choosers/choose_count_dialog.h"
#include "ui/dialogs/beautiful_three_button_dialog.h"
#include "ui/dialogs/common_scene.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Style = BeautifulThreeButtonDialogStyle;

constexpr const char* kScenes[] = {"scenes/dialogs_test.xml", "scenes/home.xml"};

/// The dialog layers in otherwise empty scenes.
class DialogsTest : public GameTest, public Tracked {
 protected:
  // Both scenes must be provided before the game starts and loads one. Home is among them because
  // the back key leads there from the test scene.
  DialogsTest() {
    for (const char* scene : kScenes) Content::Provide(scene, R"(<scene><use template="kit/dialog_layers"/></scene>)");
    options.preset = "early";
    Start();
    LoadScene("dialogs_test");
  }

  ~DialogsTest() override {
    // The game quits first, so that it no longer runs on scenes whose content is being withdrawn.
    Quit();
    for (const char* scene : kScenes) Content::Withdraw(scene);
  }

  static OilDialogsContainer& Layer() { return Gushmore::Dialogs(); }
  Action Note(std::string what) {
    return {this, [this, what] { happened.push_back(what); }};
  }
  // Opens a yes and no dialog that notes its answer and, under the given name, its hiding. The
  // wait lets callers tap the dialog as soon as they have it.
  Ref<ThreeButtonDialog> Ask(const std::string& name = "hidden") {
    const auto dialog = Layer().ShowTwoButtonsDialog("exit", "exit_message", Note("yes"), Note("no"));
    dialog->AddHiddenHandler({this, Note(name)});
    Wait(0.3);
    return dialog;
  }

  // A tap here closes the top dialog, unless its hide area was removed or something above takes
  // the tap.
  static constexpr Vec2 kBesideThePanel{10, 10};
  std::vector<std::string> happened;
};

TEST_F(DialogsTest, StackAndCloseNewestFirstByButtonAreaAndBackKey) {
  std::vector<int> counts;
  Layer().AddCountChangeListener({this, [&counts](int count) { counts.push_back(count); }});
  Ask("first");
  const auto second = Ask("second");
  Ask("third");
  Ask("fourth");

  // Hiding one from the middle must not disturb the rest of the stack. Back then takes the fourth,
  // the tap beside the panel the third and the close button the first.
  second->Hide();
  Back();
  Wait(0.2);
  Tap(kBesideThePanel);
  Tap("close");

  EXPECT_THAT(happened, ElementsAre("second", "fourth", "third", "first"));
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 3, 2, 1, 0));
}

TEST_F(DialogsTest, EveryDialogButTheBottomOneDarkensWhatLiesBeneathIt) {
  const auto shaded = [](const Ref<ThreeButtonDialog>& dialog) {
    return dialog->Get<DialogFrame>()->deepShade->IsActive();
  };
  const auto first = Ask();
  EXPECT_FALSE(shaded(first));
  const auto second = Ask();
  const auto third = Ask();
  EXPECT_FALSE(shaded(first));
  EXPECT_TRUE(shaded(second) && shaded(third));

  third->Hide();
  EXPECT_TRUE(shaded(second));
  // With the first gone, the second is the bottom dialog and loses its shade at once, without a
  // frame passing.
  first->Hide();
  EXPECT_FALSE(shaded(second));
}

TEST_F(DialogsTest, AnnounceThemselvesOnceHoweverOftenTheyAreHidden) {
  for (const MessengerKeys key : {MessengerKeys::DIALOG_OPEN, MessengerKeys::DIALOG_CLOSED}) {
    Messenger::AddListener(key, this, [this, key](const Bundle& bundle) {
      happened.push_back(Concat(key, " ", bundle.Get<std::string>(MessengerKeys::CLASS_NAME)));
    });
  }
  const auto dialog = Ask();
  dialog->Hide();
  // The repeated call must add no second callback, message or sound to what the first one caused.
  dialog->Hide();
  Frames();

  EXPECT_THAT(happened, ElementsAre("DIALOG_OPEN ThreeButtonDialog", "hidden", "DIALOG_CLOSED ThreeButtonDialog"));
  EXPECT_THAT(Sounds(), ElementsAre("dialog_open", "dialog_close"));
  // The reference turns false because the dialog's object is destroyed after hiding, not merely
  // switched off.
  EXPECT_FALSE(dialog);
}

TEST_F(DialogsTest, AnAnswerRunsBeforeTheDialogHidesAndOtherTapsLeaveItOpen) {
  // Without the hide area, a tap beside the panel no longer closes the dialog. The second tap goes
  // to a spot that is no button either.
  Ask()->RemoveHideArea();
  Tap(kBesideThePanel);
  Tap(Vec2{360, 600});
  EXPECT_THAT(happened, IsEmpty());

  Tap("positive");
  Ask();
  Tap("negative");
  EXPECT_THAT(happened, ElementsAre("yes", "hidden", "no", "hidden"));
  // The two answers account for both clicks, so the earlier taps that hit no button made no such
  // sound.
  EXPECT_THAT(Sounds(), testing::Contains("button_click").Times(2));
}

TEST_F(DialogsTest, TheAdvertButtonLeavesTheDialogOpen) {
  Layer().ShowBeautifulOneButtonDialog(Style::CASINO, {}, "tint", "kit_wait", 1, Note("video"), true, false);
  Wait(0.3);
  Tap("ads");
  EXPECT_THAT(happened, ElementsAre("video"));
  EXPECT_TRUE(Layer().HasActiveDialog());
  // In this form the advert button stands alone: none of the three answer buttons can be tapped.
  EXPECT_FALSE(CanTap("neutral") || CanTap("positive") || CanTap("negative"));
}

TEST_F(DialogsTest, ADestroyedDialogAndOneWhoseSetUpFailsLeaveNothingBehind) {
  // The object is destroyed without Hide being called, so the layer has to notice the loss by
  // itself.
  Ask()->GetObject()->Destroy();
  // The exception must reach the caller, and the half-prepared dialog must not stay behind as an
  // active one.
  EXPECT_THROW(Layer().Open<Dialog>("dialogs/common_dialog", [](Dialog&) { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_FALSE(Layer().IsDialogActive());
  // False means that the layer did not take the key, which leaves it free for others.
  EXPECT_FALSE(Layer().OnBackKey());
}

TEST_F(DialogsTest, EveryStyleShowsItsValueWithASignExceptNone) {
  const std::pair<std::int64_t, std::string> values[] = {{0, "(0)"}, {-1, "-1"}, {1500, "+1500"}};
  // The three values are dealt out in turn, so the first style gets 0, the second -1, the third
  // 1500 and the fourth 0 again. A style is therefore tried with one value, not with all three.
  for (std::size_t turn = 0; const Style style : EnumValues<Style>()) {
    const auto& [value, text] = values[turn++ % std::size(values)];
    const auto dialog = Layer().ShowBeautifulTwoButtonsDialog(style, "exit", "exit_message", nullptr, value);
    Frames();
    EXPECT_EQ(Shows(text), style != Style::NONE) << EnumName(style);
    dialog->Hide();
  }
}

TEST_F(DialogsTest, EveryStyledFormTakesItsStyleOnceTheDialogIsUp) {
  // The dialog is looked up in the scene because the message arrives while the opening call is
  // still running, before a caller could hold its result.
  const auto valueText = [] {
    return Scenes::Find<BeautifulThreeButtonDialog>()->GetObject()->Find("value/label")->Get<Text>()->GetText();
  };
  std::vector<std::string> atOpening;
  Messenger::AddListener(MessengerKeys::DIALOG_OPEN, this, [&](const Bundle&) { atOpening.push_back(valueText()); });
  // Numbers gain a sign, as 5 becomes +5, while text such as 6 is shown as it was given.
  const std::pair<std::function<void()>, std::string> forms[] = {
      {[] { Layer().ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "tint", "kit_wait", 5, nullptr); }, "+5"},
      {[] { Layer().ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "tint", "kit_wait", std::string("6"), nullptr); },
       "6"},
      {[] { Layer().ShowBeautifulTwoButtonsDialog(Style::MONEY, "tint", "kit_wait", nullptr, 7); }, "+7"},
      {[] { Layer().ShowBeautifulOneButtonDialog(Style::CASINO, {}, "tint", "kit_wait", 8, nullptr, true, false); },
       "+8"},
      {[] { Layer().ShowBeautifulOneButtonDialog(Style::CASINO, {}, "tint", "kit_wait", "9", nullptr); }, "9"}};
  for (const auto& [show, shown] : forms) {
    show();
    // At the opening message the label still reads 0, which proves that the style is applied after
    // the dialog has been announced.
    EXPECT_EQ(atOpening.back(), "0") << shown;
    EXPECT_EQ(valueText(), shown);
    Scenes::Find<BeautifulThreeButtonDialog>()->Hide();
    Frames();
  }
  EXPECT_EQ(atOpening.size(), std::size(forms));
}

TEST_F(DialogsTest, TheValueLineStaysUnlessTheStyleIsNoneAndStandsInPlaceAtOnce) {
  const auto valueLine = [](const Ref<BeautifulThreeButtonDialog>& dialog) {
    return dialog->GetObject()->Find("value");
  };
  const auto iconX = [&](const Ref<BeautifulThreeButtonDialog>& dialog) {
    return valueLine(dialog)->Find("icon")->LocalPosition().x;
  };

  auto dialog = Layer().ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "tint", "kit_wait", 1'500'000, nullptr);
  // Read before any frame has passed, so the comparison below fails if a later layout still moves
  // the icon.
  const float placedAtOnce = iconX(dialog);
  Frames();
  EXPECT_EQ(iconX(dialog), placedAtOnce);
  // Setting a new style without a value keeps the line and its old amount. Digits are not grouped
  // or shortened here.
  dialog->Setup(Style::DIAMONDS, {});
  EXPECT_TRUE(valueLine(dialog)->IsActive());
  EXPECT_EQ(valueLine(dialog)->Find("label")->Get<Text>()->GetText(), "+1500000");
  dialog->Setup(Style::NONE, {});
  EXPECT_FALSE(valueLine(dialog)->IsActive());
  dialog->Hide();

  dialog = Layer().ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "tint", "kit_wait", std::string(), nullptr);
  EXPECT_TRUE(valueLine(dialog)->IsActive());
}

TEST_F(DialogsTest, StyleNonePlacesTitleAndMessageWhereTheirFrameHoldsThem) {
  const auto title = [](const Ref<BeautifulThreeButtonDialog>& dialog) { return dialog->TxtTitle()->GetObject(); };
  const auto message = [](const Ref<BeautifulThreeButtonDialog>& dialog) { return dialog->TxtMessage()->GetObject(); };
  // Measures in world space how far the title stands from the ribbon's centre, so that two
  // differently built dialogs can be compared.
  const auto onRibbon = [&title](const Ref<BeautifulThreeButtonDialog>& dialog) {
    return title(dialog)->Position() - dialog->GetObject()->Find("ribbon")->WorldRect().Centre();
  };
  const auto offCentre = [&message](const Ref<BeautifulThreeButtonDialog>& dialog) {
    return message(dialog)->Position() - message(dialog)->Parent()->WorldRect().Centre();
  };
  const auto styled = Layer().ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "exit", "exit_message", 1, nullptr);
  Frames();
  const Vec2 titleOnItsRibbon = onRibbon(styled);
  EXPECT_THAT(offCentre(styled), IsAt(0, 0));
  styled->Hide();
  Frames();

  const auto warning = Layer().ShowBeautifulTwoButtonsDialog(Style::NONE, "exit", "exit_message", nullptr);
  // The first round checks right after opening and the second after one frame, so the places must
  // be right at once and survive the layout.
  for (int frames : {0, 1}) {
    Frames(frames);
    EXPECT_THAT(title(warning)->LocalPosition(), IsAt(0, 217));
    EXPECT_THAT(message(warning)->LocalPosition(), IsAt(0, 20));
  }
  // The fixed place of style none must give the same offset from the ribbon as the layout gave the
  // styled dialog.
  EXPECT_THAT(onRibbon(warning), IsAt(titleOnItsRibbon.x, titleOnItsRibbon.y));
  EXPECT_THAT(offCentre(warning), IsAt(0, 0));

  // The form with a title icon only puts the message at the world's origin, and no layout moves it on.
  warning->Setup(Style::MONEY, {});
  EXPECT_THAT(message(warning)->Position(), IsAt(0, 0));
  const Vec2 placed = message(warning)->LocalPosition();
  Frames();
  EXPECT_THAT(message(warning)->LocalPosition(), IsAt(placed.x, placed.y));
  // The title is pushed away on purpose. Otherwise the next check would pass even if style none
  // left it where it happened to be.
  title(warning)->SetLocalPosition({0, 0});
  warning->Setup(Style::NONE, {});
  EXPECT_THAT(title(warning)->LocalPosition(), IsAt(0, 217));
  EXPECT_THAT(message(warning)->LocalPosition(), IsAt(0, 20));
}

TEST_F(DialogsTest, ANoteGetsItsFullTimeAndStopsNoOtherRoutine) {
  const auto dialog = Ask();
  // A long routine on the same dialog stands in for unrelated work. It would die if a new note
  // stopped every routine instead of just the timer of the old one.
  const Job race = dialog->StartRoutine([]() -> Routine { co_await Seconds(60); }());
  dialog->ShowToast("block");
  Wait(4);
  dialog->ShowToast("kit_wait");
  // A timer left over from the first note would fire about 2 seconds into this one. The second
  // note still stands after 5.9 seconds and is gone after 6.1.
  Wait(5.9);
  EXPECT_EQ(TextOf("note"), "One moment…");
  Wait(0.2);
  EXPECT_FALSE(dialog->Note()->IsActive());
  EXPECT_TRUE(race.IsRunning());
}

TEST_F(DialogsTest, AToastRunsItsActionOnceWhenReplacedTappedOrTimedOut) {
  Layer().ShowToast("kit_wait", "tint", Note("replaced"), 1);
  // Showing a second toast ends the first, whose action runs then rather than being dropped.
  Layer().ShowToast("kit_wait", "tint", Note("tapped"), 1);
  Wait(0.3);
  Tap("toast");
  Layer().ShowToast(DialogText::Join(", ", {"kit_yes", "kit_no"}), "tint", Note("timed out"), 2);
  Wait(1.9);
  EXPECT_EQ(TextOf("message"), "Yes, No");
  // A toast counts for one query and not for the other: it makes a dialog active in the wide
  // sense, but is no active dialog of its own.
  EXPECT_TRUE(Layer().IsDialogActive());
  EXPECT_FALSE(Layer().HasActiveDialog());
  Wait(0.2);
  EXPECT_THAT(happened, ElementsAre("replaced", "tapped", "timed out"));
  EXPECT_FALSE(Layer().IsDialogActive());
}

TEST_F(DialogsTest, TheProgressOverlayTakesTapsAndTheBackKey) {
  Ask();
  Layer().ShowProgress();
  // Showing the overlay twice and later hiding it twice must leave the dialog beneath usable
  // again.
  Layer().ShowProgress();
  Tap(kBesideThePanel);
  // Either input would close the dialog if the overlay let it through, so an empty list shows that
  // both were taken.
  Back();
  Wait(0.2);
  EXPECT_THAT(happened, IsEmpty());

  Layer().HideProgress();
  Layer().HideProgress();
  Tap("positive");
  EXPECT_THAT(happened, ElementsAre("yes", "hidden"));
}

TEST_F(DialogsTest, TheBackKeyLeadsHomeAndThenAsksBeforeQuitting) {
  Back();
  UntilScene("home");
  // Back at home opens the question, a second press dismisses it and a third opens it again, ready
  // for the answer that quits.
  for (const bool asks : {true, false, true}) {
    Back();
    Wait(0.3);
    EXPECT_EQ(HasDialog("BeautifulThreeButtonDialog"), asks);
  }
  Tap("positive");
  EXPECT_FALSE(IsRunning());
}

TEST_F(DialogsTest, TheCountChooserStepsByDecadesWithinItsBounds) {
  const auto view = Layer().Open<ChooseCountDialog>("dialogs/choose_count_dialog")->CountView();
  // The upper bound does not fit in 32 bits, so counts must stay 64 bits wide throughout.
  view->Setup(1, 1, 5'000'000'000);
  const struct {
    // Steps follow the size of the count. From 10 it goes down by 1 but up by 10, and from 109 it
    // moves by 100 either way, to 9 or 209. At a bound the step beyond it changes nothing.
    std::int64_t from, less, more;
  } cases[] = {{1, 1, 2}, {10, 9, 20}, {99, 89, 109}, {109, 9, 209}, {5'000'000'000, 4'900'000'000, 5'000'000'000}};
  for (const auto& [from, less, more] : cases) {
    view->SetCount(from);
    view->Less();
    EXPECT_EQ(view->Count(), less);
    view->SetCount(from);
    view->More();
    EXPECT_EQ(view->Count(), more);
  }
}

TEST_F(DialogsTest, ACountIsTypedOnTheKeypadAndAccepted) {
  Layer()
      .Open<ChooseCountDialog>("dialogs/choose_count_dialog")
      ->Setup(0.3F, 0, 50)
      .SetApplyHandler({this, [this](float, std::int64_t count) { happened.push_back(ToText(count)); }});
  Wait(0.3);
  // The keypad stays out of reach until the count field has been tapped.
  EXPECT_FALSE(CanTap("key4"));
  Tap("field");
  Wait(0.3);
  // The count starts at the upper bound of 50. Typing 9 after 5 would make 59 and is held at 50,
  // deleting the last digit leaves 0, and the next digit replaces that 0 instead of following it.
  const std::pair<const char*, const char*> keys[] = {{"delete", "5"}, {"key9", "50"}, {"delete", "5"},
                                                      {"delete", "0"}, {"key4", "4"},  {"key2", "42"}};
  for (const auto& [key, count] : keys) {
    Tap(key);
    EXPECT_EQ(TextOf("count"), count);
  }
  // 42 times 0.3 is 12.6, which is shown as 13.
  EXPECT_EQ(TextOf("result/label"), "13");
  Tap("accept");
  EXPECT_THAT(happened, ElementsAre("42"));
  EXPECT_FALSE(Layer().HasActiveDialog());
}

TEST_F(DialogsTest, ARemovedHandlerDoesNotRun) {
  const auto dialog = Ask();
  // Both handlers are found by their owner. The answer still closes the dialog, although nobody is
  // told.
  dialog->RemovePositiveHandler(this).RemoveHiddenHandler(this);
  Tap("positive");
  EXPECT_THAT(happened, IsEmpty());
  EXPECT_FALSE(Layer().HasActiveDialog());
}

TEST_F(DialogsTest, AScenesOwnScriptCanTakeTheBackKey) {
  struct Script final : CommonScene {
    void OnBackKey() override { ++presses; }
    int presses = 0;
  };
  // The dialog layer is removed so that it cannot take the key before the scene's own script.
  Layer().GetObject()->Destroy();
  const auto script = Object::Create("script")->Add<Script>();
  Frames();
  Back();
  Wait(0.5);
  EXPECT_EQ(script->presses, 1);
}

}  // namespace

}  // namespace Korvane::Gushmore
