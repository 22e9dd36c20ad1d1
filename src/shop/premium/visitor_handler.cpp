/*
 * Counts screen openings in the saved data, under a key built from the screen's name, such as
 * "VisitorHandler.VisitKey_PREM_SHOP"; renaming a screen would therefore start its count afresh.
 */
#include "shop/premium/visitor_handler.h"

#include <string>

#include "core/boot/context.h"
#include "core/save/abstract_data_helper.h"

namespace Korvane::Gushmore {

namespace {

std::string KeyOf(VisitType type) { return "VisitorHandler.VisitKey_" + EnumName(type); }

}  // namespace

std::int64_t VisitorHandler::GetVisitsCount(VisitType type) { return Context::DataHelper().GetLong(KeyOf(type)); }

std::int64_t VisitorHandler::AppendVisitsCount(VisitType type) {
  return Context::DataHelper().AppendLong(KeyOf(type), 1);
}

}  // namespace Korvane::Gushmore
