/*
 * Lists the researches sorted by state and takes payment for the one whose row is clicked.
 * SortResearches copies the catalogue into _researches, from which SetupView fills the rows, so
 * the list has to be refreshed after each change of that vector. A click comes back from the row
 * to OnStartResearchClicked, which picks the payment by currency, then sorts and redraws.
 * Completion arrives as a message and leads to the same sorting.
 */
#include "progression/research/research_items_dialog.h"

#include <algorithm>
#include <functional>

#include "core/analytics/analytics_utils.h"
#include "core/boot/context.h"
#include "core/grants/purchase_utils.h"
#include "core/messaging/messenger.h"
#include "core/wallet/counter_manager.h"
#include "engine/content/registry.h"
#include "engine/scene/scenes.h"
#include "progression/research/research_item_view.h"
#include "progression/research/research_utils.h"
#include "progression/research/researches_container.h"
#include "tutorial/scenarios/laboratory_help.h"
#include "ui/dialogs/oil_dialogs_container.h"
#include "ui/lists/recycle_list_view.h"

namespace Korvane::Gushmore {

namespace {

constexpr const char* kSource = "research";

}  // namespace

GUSHMORE_COMPONENT(ResearchItemsDialog);

void ResearchItemsDialog::Declare(Fields& fields) { fields("listView", _listView); }

void ResearchItemsDialog::Start() {
  Dialog::Start();
  // A row can complete its research while the list is being rebuilt, so the sorting waits for the next frame.
  Messenger::AddListener(MessengerKeys::RESEARCH_COMPLETED, this,
                         [this] { Invoke(0, &ResearchItemsDialog::SortResearches); });
  _listView->SetAdapter(this);
  SortResearches();
  ShowLaboratoryHelp(TUTOR_NAME_ID::LABORATORY_MEET_WITH_RESEARCH, "help_laboratory_drawings");
}

void ResearchItemsDialog::SetupView(int position, int, const Ref<Object>& row) {
  row->Get<ResearchItemView>()->Setup(_researches.at(position), {this, &ResearchItemsDialog::OnStartResearchClicked});
}

void ResearchItemsDialog::SortResearches() {
  const auto all = ResearchesContainer::GetAll();
  _researches.assign(all.begin(), all.end());
  // The descending order relies on the order of the values in ResearchState. The sort is stable
  // over a fresh copy of the catalogue, so equal states keep the catalogue's order: with
  // BARREL_ACCELEROMETER completed and PUMP_CLICK running, the list begins with those two, then
  // PUMP_ACCELEROMETER and BARREL_CLICK.
  std::ranges::stable_sort(_researches, std::greater(),
                           [](const Research& research) { return ResearchUtils::GetAndUpdateState(research.type); });
  _listView->OnItemsChanged();
}

void ResearchItemsDialog::OnStartResearchClicked(Research research) {
  if (research.priceType == PriceType::LAB_CURRENCY) PayInChips(research);
  if (research.priceType == PriceType::DIAMONDS) PayInDiamonds(research);
  SortResearches();
  // Paying changes the balance that the other rows compare their prices with, so their buttons and
  // price colours need a redraw too.
  for (const auto& row : Scenes::FindAll<ResearchItemView>()) row->UpdateState();
}

void ResearchItemsDialog::PayInChips(const Research& research) {
  // The start sits in the payment's callback and not after the call. The lambda holds its own copy
  // of the research, so it does not depend on the caller's reference.
  PurchaseUtils::PayChips(static_cast<double>(research.price), kSource,
                          {this, [this, research] { StartResearch(research); }});
}

void ResearchItemsDialog::PayInDiamonds(const Research& research) {
  const auto price = static_cast<double>(research.price);
  // Without enough diamonds nothing is started or charged.
  if (!PurchaseUtils::CheckDiamondsAndShowDialogIfNeed(price, {this, &ResearchItemsDialog::Hide})) return;
  ResearchUtils::StartResearch(research.type);
  Context::Wallet().AppendCounterValue(CounterType::DIAMONDS, -price, 0, kSource);
}

void ResearchItemsDialog::StartResearch(const Research& research) {
  const char* kind = research.machineType == MachineType::NONE ? "research_barrels" : "research_pumps";
  AnalyticsUtils::SendNestedEvent("player_in_lab", {"open_schemes", "start_research", kind, EnumName(research.type)});
  ResearchUtils::StartResearch(research.type);
  // Fills the rows again so that the new countdown shows; the order is left to SortResearches.
  _listView->OnItemsChanged();
}

void OilDialogsContainer::ShowResearchesListDialog() { Open<ResearchItemsDialog>("dialogs/research_list_dialog"); }

}  // namespace Korvane::Gushmore
