/*
 * Collects the interface's colours as compile-time constants, grouped in nested namespaces by
 * where they are used. Three lookups beside them turn a faction, a currency or a rarity into a
 * colour, and ColorFromHtml parses one from text. The currency and rarity lookups return constants
 * of CommonColorPalette, so a change to those constants reaches their callers too, while the
 * faction colours are written in the lookup itself.
 */
#pragma once

#include <string_view>

#include "core/math/color.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"
#include "game/player/economy/purchase_currency.h"

// The named colours of the interface.
namespace velmora::GameColors {

// As an inline constant it is one object across all the sources that include this header.
inline constexpr Color AUTO_BUTTON_DISABLED_TEXT_COLOR = Color::FromRgba(0xA1A1A1FF);

// Transparent black for a text that is no colour.
Color ColorFromHtml(std::string_view text);
// Never fails: a faction without its own colour gets white.
Color ColorForFaction(ChestFaction faction);

namespace CommonColorPalette {

inline constexpr Color GOLD = Color::FromRgba(0xFCC20CFF);
inline constexpr Color DIAMONDS = Color::FromRgba(0xEE429AFF);
inline constexpr Color XP = Color::FromRgba(0x4BB8EAFF);
inline constexpr Color HEAL = Color::FromRgba(0xCE5B57FF);
// Close to GOLD but not equal, with C6 against C2 in green and 0A against 0C in blue, so the two
// are not interchangeable.
inline constexpr Color SHOP_GOLD = Color::FromRgba(0xFCC60AFF);
inline constexpr Color SHOP_DIAMONDS = Color::FromRgba(0x7E37B3FF);
inline constexpr Color SHOP_ITEMS = Color::FromRgba(0x8C6239FF);
inline constexpr Color READY_GREEN = Color::FromRgba(0x00D300FF);
inline constexpr Color IN_PROGRESS_YELLOW = Color::FromRgba(0xFAA61AFF);
inline constexpr Color PURCHASED_DARK = Color::FromRgba(0x1C1C1CFF);
inline constexpr Color ARENA_BRONZE = Color::FromRgba(0xCC6600FF);
inline constexpr Color ARENA_SILVER = Color::FromRgba(0xA3B9CCFF);
inline constexpr Color ARENA_GOLD = Color::FromRgba(0xFAD800FF);
inline constexpr Color CUTSCENE_HIDDEN = Color::FromRgba(0x3A2313FF);
// The five rarity colours are what ColorForRarity returns; a new rarity needs a constant here and
// a case there.
inline constexpr Color RARITY_COMMON = Color::FromRgba(0xC0B5B4FF);
inline constexpr Color RARITY_UNCOMMON = Color::FromRgba(0x009933FF);
inline constexpr Color RARITY_RARE = Color::FromRgba(0x39ACE6FF);
inline constexpr Color RARITY_EPIC = Color::FromRgba(0xFF9D1EFF);
inline constexpr Color RARITY_LEGENDARY = Color::FromRgba(0xDD56EBFF);
inline constexpr Color EMPTY_CHARACTER_PLATFORM = Color::FromRgba(0x8E6541FF);
inline constexpr Color GET_MORE_HEROES_HERO_CELL_BG = Color::FromRgba(0xA6661DFF);
// Has the same value as ARENA_GOLD but is written out separately, so changing one leaves the
// other.
inline constexpr Color IN_PROGRESS_GOLD = Color::FromRgba(0xFAD800FF);
inline constexpr Color LEVEL_UP = Color::FromRgba(0x36A9E1FF);
inline constexpr Color RANK_UP = Color::FromRgba(0xFFCB00FF);
inline constexpr Color ASCEND = Color::FromRgba(0xCC55C4FF);

namespace CollectBubbleOptions {

inline constexpr Color DEFAULT_COLOR = Color::FromRgba(0xFFFFFFFF);
// White like DEFAULT_COLOR, yet written out, so it stays white if the default changes.
inline constexpr Color OVER_HALF_MINE = Color::FromRgba(0xFFFFFFFF);
inline constexpr Color FULL_MINE = Color::FromRgba(0xFFD364FF);
inline constexpr Color OFFER_DIAMONDS_COLOR = Color::FromRgba(0xF0A8ECFF);
// An alias, as is the next one: both follow any change to DEFAULT_COLOR, which must stay declared
// above them.
inline constexpr Color UNDER_HALF_MINE = DEFAULT_COLOR;
inline constexpr Color EXPEDITION_COLOR = DEFAULT_COLOR;

}  // namespace CollectBubbleOptions

// Knows only gold and diamonds; any other currency gets white.
Color ColorForCurrency(PurchaseCurrency currency);
// Throws std::out_of_range for a value outside the enumeration.
Color ColorForRarity(ObjectRarity rarity);

}  // namespace CommonColorPalette

namespace ButtonColors {

inline constexpr Color DISABLED_STATE = Color::FromRgba(0xB2B2B2FF);
inline constexpr Color GREEN_BUTTON = Color::FromRgba(0x7ACE24FF);
inline constexpr Color BLUE_BUTTON = Color::FromRgba(0x4888E5FF);
inline constexpr Color DARK_BLUE_BUTTON = Color::FromRgba(0x40466AFF);
inline constexpr Color RED_BUTTON = Color::FromRgba(0xBF2F01FF);
inline constexpr Color PURPLE_BUTTON = Color::FromRgba(0x7855B3FF);

}  // namespace ButtonColors

namespace SacrificeAnimationPalette {

// The colours here come in pairs, a main and an animated one for each of level, rank and ascend,
// so adjust both together.
inline constexpr Color LEVEL_MAIN = Color::FromRgba(0x399CE6FF);
inline constexpr Color LEVEL_ANIMATED = Color::FromRgba(0x34BFFFFF);
inline constexpr Color RANK_MAIN = Color::FromRgba(0xC3A738FF);
inline constexpr Color RANK_ANIMATED = Color::FromRgba(0xFFDA40FF);
inline constexpr Color ASCEND_MAIN = Color::FromRgba(0x9730ADFF);
inline constexpr Color ASCEND_ANIMATED = Color::FromRgba(0xC719E9FF);

}  // namespace SacrificeAnimationPalette
}  // namespace velmora::GameColors
