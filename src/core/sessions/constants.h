#pragma once

namespace Korvane::Gushmore {

/// Save keys and numbers that several features share.
namespace Constants {

inline constexpr const char* FIRST_WHEEL_SHOWN = "FIRST_WHEEL";
inline constexpr const char* FIRST_CHEST = "FIRST_CHEST";
inline constexpr const char* FIRST_CHEST_HAND = "FIRST_CHEST_HAND";
inline constexpr const char* FIRST_COLLECTION_RUBY_IN_BIG_CITY = "FIRST_COLLECTION_RUBIES";
inline constexpr const char* FIRST_CLOSE = "FIRST_CLOSE";
inline constexpr const char* FIRST_CLOSE_TICKS = "FIRST_CLOSE_TICKS";
inline constexpr const char* PREM_OFFER_SHOWN = "PREM_OFFER_SHOWN";
inline constexpr const char* NEW_PLAYER_OFFERS_SHOWN = "NEW_PLAYER_OFFERS_SHOWN";
inline constexpr const char* PRO_PASS_COMPENSATION_CHECKED = "PRO_PASS_COMPENSATION_CHECKED";
inline constexpr const char* PRO_PASS_COMPENSATION_TAKEN = "PRO_PASS_COMPENSATION_CHECKED_TAKEN";
inline constexpr const char* OLD_PLAYER = "OLD_PLAYER";
/// A key of the preferences, not of the saved game.
inline constexpr const char* SMALL_PACK_TAKEN = "SMALL_PACK_TAKEN";
inline constexpr const char* SMALL_PACK_TAKEN_TICKS = "SMALL_PACK_TAKEN_TICKS";
inline constexpr const char* BONUSES_AVAILABLE_TIME = "BONUSES_AVAILABLE_TIME";

/// The lowest rate at which oil sells.
inline constexpr double MIN_RATE_PRICE = 0.36F;

}  // namespace Constants

}  // namespace Korvane::Gushmore
