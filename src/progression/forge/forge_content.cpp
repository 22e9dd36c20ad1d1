/*
 * Fills the strip with one entry for each part of a constructor and turns the selected entry into
 * a paid forge job. Setup builds the part list and the entries in the same order, so the position
 * held by the scroll serves as an index into both. StartCreateDetail reads that position, turns
 * down a part that is owned, and otherwise gives the payment a callback that starts the job.
 */
#include "progression/forge/forge_content.h"

#include <cstdint>

#include "core/grants/purchase_utils.h"
#include "engine/base/log.h"
#include "engine/content/registry.h"
#include "engine/widgets/button.h"
#include "progression/constructor/constructor_utils.h"
#include "progression/constructor/constructor_view_setup.h"
#include "progression/constructor/existing_item_warning_dialog.h"
#include "progression/forge/forge_detail.h"
#include "progression/forge/forge_scroll.h"
#include "progression/forge/forge_utils.h"
#include "ui/dialogs/oil_dialogs_container.h"

namespace Korvane::Gushmore {

GUSHMORE_COMPONENT(ForgeContent);

void ForgeContent::Declare(Fields& fields) { fields("entry", _entryTemplate)("scroll", _forgeScroll); }

void ForgeContent::Setup(ConstructorType constructor) {
  _constructor = constructor;
  _details = ConstructorUtils::GetNotOwnedParts(constructor);
  // Owned parts follow the missing ones: with 3 missing and 2 owned, positions 3 and 4 are the
  // owned ones.
  for (const ConstructorPartType part : ConstructorUtils::GetOwnedParts(constructor)) _details.push_back(part);

  const ConstructorInfoSetup& item = ConstructorViewSetup::Shipped().Get(constructor);
  const std::int64_t price = ConstructorUtils::GetPartPrice(constructor);
  Self().DestroyChildren();
  for (int position = 0; const ConstructorPartType part : _details) {
    const Ref<ForgeDetail> entry = _entryTemplate.Instantiate<ForgeDetail>(this);
    entry->Setup(item.GetPartSprite(part), price, ConstructorUtils::IsPartOwned(constructor, part));
    // The position is captured by value, because the loop variable changes with each entry and is
    // gone when a click comes.
    entry->Get<Button>()->OnClick.Add(this, [this, position] { _forgeScroll->Select(position); });
    ++position;
  }
}

bool ForgeContent::StartCreateDetail() {
  const ConstructorInfoSetup& item = ConstructorViewSetup::Shipped().Get(_constructor);
  // Setup must have filled the list before this, as at() throws for a position outside it.
  const ConstructorPartType part = _details.at(_forgeScroll->CurrentPosition());
  if (ConstructorUtils::IsPartOwned(_constructor, part)) {
    Dialogs().ShowExistingItemWarningDialog()->Setup(item.GetPartSprite(part));
    return false;
  }
  // Unowned, because the shortage dialog outlives this one.
  const Action create = Action::Unowned([type = _constructor, part, name = item.name] {
    ForgeUtils::StartCreatePart(type, part);
    Log::Info("{}", name);
  });
  return PurchaseUtils::PayChips(static_cast<double>(ConstructorUtils::GetPartPrice(_constructor)), item.name, create);
}

}  // namespace Korvane::Gushmore
