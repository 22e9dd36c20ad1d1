/*
 * Shows the interface kit by itself, on a small stage that belongs to no game location. The scene
 * and the sample dialog are markup held in string constants and handed to Content under a path,
 * after which they are loaded by name like other content. The local Add wraps each open step so
 * that the stage is provided and loaded before the step runs. ShowPieces sets in code the states
 * that its markup leaves out.
 */
#include "driver/gallery.h"
#include "engine/content/content.h"
#include "ui/buttons/sprite_swap_toggle_button.h"
#include "ui/choosers/choose_count_dialog.h"
#include "ui/dialogs/native_buttons.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/kit/price_button.h"

namespace Korvane::Gushmore {

namespace {

using Style = BeautifulThreeButtonDialogStyle;

// Loaded as kit_stage, so the path given to Content::Provide and the name given to LoadScene have
// to agree.
constexpr const char* kStage = R"(<scene>
  <object name="backdrop"><SpriteRenderer sprite="locations/home/backdrop"/></object>
  <use template="kit/dialog_layers"/>
</scene>)";

// Lays out one dialog with a sample of many kit pieces. The names dear and switchedOff are looked
// up by ShowPieces, so renaming either here means changing it there too. Repeated pieces differ on
// purpose in icon, tone, size or state, to show their variants side by side.
constexpr const char* kPieces = R"(<template>
  <use template="kit/dialog" title="tint" size="652 1000">
    <Dialog/>
    <use template="kit/tabs" at="0 385">
      <use template="kit/tab" term="kit_yes" on="true"/>
      <use template="kit/tab" term="kit_no" icon="icons/pump"/>
      <use template="kit/tab" icon="icons/chest"/>
    </use>
    <use template="kit/scroll_list" at="0 200" size="588 260">
      <use template="kit/list_row" icon="upgrades/pump_worker" title="tint" description="kit_wait">
        <set object="tag/label"><Text term="kit_cancel"/></set>
        <use template="kit/price_button" text="890" anchor="right" at="-110 -18"/>
      </use>
      <use template="kit/list_row" icon="icons/barrel" title="block" description="exit">
        <use template="kit/price_button" name="dear" anchor="right" at="-110 -18"/>
      </use>
    </use>
    <use template="kit/counter" at="-170 30" text="3.4M"/>
    <use template="kit/timer" at="60 30" text="23:59:59"/>
    <use template="kit/slider" at="-130 -50" size="330 80"><Slider value="0.6"/></use>
    <use template="kit/progress_bar" at="170 -50" size="240 32" tone="gold" value="0.4" text="4 / 10"/>
    <use template="kit/video_button" at="-148 -150"/>
    <use template="kit/button" at="154 -150" tone="violet" term="kit_cancel" size="270 92"/>
    <use template="kit/icon_button" at="-210 -290" size="160 134" tone="orange" icon="icons/pump" term="tint"/>
    <use template="kit/icon_button" at="-50 -290" icon="icons/tasks"><use template="kit/badge" text="3"/></use>
    <use template="kit/button" at="160 -290" term="kit_ok"><Button interactable="false"/></use>
    <use template="kit/toggle" name="switchedOff" at="-210 -420"/>
    <use template="kit/toggle" at="-70 -420"/>
  </use>
</template>)";

void ShowPieces(Driver&) {
  // Has to come before Open, which asks for the same template by its short name, gallery/kit.
  Content::Provide("templates/gallery/kit.xml", kPieces);
  const auto dialog = Dialogs().Open<Dialog>("gallery/kit");
  // The dear button has no text in the markup; its price and its unaffordable look are both set
  // here.
  const auto dear = dialog->GetObject()->Find("dear")->Get<PriceButton>();
  dear->SetPrice(PriceType::DIAMONDS, 380'000'000);
  dear->SetAffordable(false);
  // Turns one toggle off so that it can be compared with its neighbour, which keeps its initial
  // state.
  dialog->GetObject()->Find("switchedOff")->Get<SpriteSwapToggleButton>()->SetIsChecked(false);
  dialog->ShowToast("kit_wait");
}

void ShowKeypad(Driver& driver) {
  Dialogs().Open<ChooseCountDialog>("dialogs/choose_count_dialog")->Setup(2.5F, 1, 1200);
  // Gives the dialog time to appear before its field is tapped.
  driver.Wait(0.3);
  driver.Tap("field");
}

bool Add(const char* name, std::function<void(Driver&)> open) {
  // The step is moved into the lambda, so the entry owns it after this function returns. It runs
  // last, once the stage is loaded, because the dialogs are opened on top of that scene.
  return Gallery::Add({.name = name, .preset = "", .open = [open = std::move(open)](Driver& driver) {
                         Content::Provide("scenes/kit_stage.xml", kStage);
                         driver.LoadScene("kit_stage");
                         open(driver);
                       }});
}

const bool kAdded[] = {
    Add("kit_pieces", ShowPieces),
    Add("kit_keypad", ShowKeypad),
    Add("kit_exit", [](Driver&) { NativeButtons::ShowExitDialog(); }),
    Add("kit_notice", [](Driver&) { Dialogs().ShowOneButtonDialog("tint", "kit_wait"); }),
    Add("kit_toast", [](Driver&) { Dialogs().ShowToast("exit_message", "block"); }),
    Add("kit_progress", [](Driver&) { Dialogs().ShowProgress(); }),
    Add("kit_price",
        [](Driver&) {
          // A negative amount of 2.5 quadrillion tries the dialog with both a minus sign and a
          // very large number.
          Dialogs().ShowBeautifulTwoButtonsDialog(Style::MONEY, {}, "tint", "exit_message", -2'500'000'000'000'000,
                                                  nullptr);
        }),
    Add("kit_video",
        [](Driver&) {
          Dialogs().ShowBeautifulOneButtonDialog(Style::CASINO, {}, "tint", "kit_wait", 1, nullptr, true, false);
        }),
};

}  // namespace

}  // namespace Korvane::Gushmore
