/*
 * Runs a question of two pages, the second of which takes a star rating from a slider. The rating
 * button, the two later buttons and any other way of hiding the dialog meet in Finish, which
 * reports the result, saves either the rated mark or the time for asking again, and then hides the
 * dialog. A rating opens the store page whatever its number of stars, provided the settings hold a
 * usable link.
 */
#include "shop/rating/rate_dialog.h"

#include <iterator>
#include <string>

#include "core/analytics/amplitude_event_sender.h"
#include "core/analytics/amplitude_events_keys.h"
#include "core/boot/context.h"
#include "core/boot/rate_dialog_timer.h"
#include "core/save/abstract_data_helper.h"
#include "engine/base/clock.h"
#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "platform/links/link_settings.h"
#include "platform/links/links.h"
#include "platform/platform.h"
#include "platform/settings/settings.h"
#include "shop/rating/rate_number.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(RateDialog);

void RateDialog::Declare(Fields& fields) {
  fields("firstDialog", _firstDialog)("secondDialog", _secondDialog)("okButton", _okButton)("rateButton", _rateButton);
  fields("laterButton", _laterButton)("laterCloseButton", _laterCloseButton);
  fields("slider", _slider)("stars", _stars)("numbers", _numbers);
}

void RateDialog::Hide() { Finish(RateResult::CLOSE); }

void RateDialog::Start() {
  Dialog::Start();
  ShowSecondPage(false);
  ShowStars();
  // Off until the slider first moves, since the rating is still 0 and no star has been chosen.
  _rateButton->SetInteractable(false);
  _slider->OnValueChanged.Add(this, &RateDialog::OnSliderMoved);
  _okButton->OnClick.Add(this, [this] { ShowSecondPage(true); });
  _rateButton->OnClick.Add(this, [this] { Finish(RateResult::OK); });
  for (const Ref<Button>& later : {_laterButton, _laterCloseButton})
    later->OnClick.Add(this, [this] { Finish(RateResult::LATER); });
}

void RateDialog::ShowSecondPage(bool second) {
  _firstDialog->SetActive(!second);
  _secondDialog->SetActive(second);
}

void RateDialog::OnSliderMoved(float value) {
  _rateButton->SetInteractable(true);
  // The slider counts from 0 and fractions are cut: 0 gives one star, and 3.9 gives four.
  const int rate = static_cast<int>(value) + 1;
  // A value outside the listed stars leaves the earlier rating as it was.
  if (rate < 1 || rate > std::ssize(_stars)) return;
  _userRate = rate;
  ShowStars();
}

void RateDialog::ShowStars() {
  // With a rating of 3, stars 1 to 3 are lit but only number 3 is; a rating of 0 lights nothing.
  for (int rate = 0; const auto& star : _stars) star->SetActiveImage(++rate <= _userRate);
  for (int rate = 0; const auto& number : _numbers) number->SetActiveImage(++rate == _userRate);
}

void RateDialog::Finish(RateResult result) {
  // The first result wins: once the dialog is hidden, a further call sends no second event and
  // saves nothing.
  if (!Visible()) return;
  Context::Analytics().SendEvent(
      AmplitudeEventsKeys::ui_rate_us_show,
      {{AmplitudeParameter::result, static_cast<int>(result)}, {AmplitudeParameter::rate, _userRate}});
  if (result == RateResult::OK) {
    Context::DataHelper().SetLong(RateDialogTimer::kRatedKey, 1);
    if (const std::string page = UsableLink(Platform::Settings(), "store_page_url"); !page.empty())
      Platform::Links().Open(page);
  } else {
    Context::DataHelper().SetLong(RateDialogTimer::RATE_US_SHOW_TIME,
                                  Clock::LocalTicks() + RateDialogTimer::kPostponement);
  }
  // Named with its class, because a plain Hide would call the override and come back to Finish.
  Dialog::Hide();
}

Ref<RateDialog> OilDialogsContainer::ShowRateDialog() { return Open<RateDialog>("dialogs/dialog_rate_game"); }

}  // namespace Korvane::Gushmore
