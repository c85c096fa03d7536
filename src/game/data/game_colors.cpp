/*
 * Chooses colours for text, factions, currencies and rarities. The lookups differ in what they do
 * with input they do not know: text becomes clear, factions and currencies become white, and a
 * rarity outside the enumeration throws.
 */
#include "game/data/game_colors.h"

#include <stdexcept>

namespace velmora::GameColors {

Color ColorFromHtml(std::string_view text) { return Color::Parse(text).value_or(Color::CLEAR); }

Color ColorForFaction(ChestFaction faction) {
  switch (faction) {
    case ChestFaction::Forest:
      // The digits read as red, green, blue and alpha, so the final FF makes the colour opaque.
      return Color::FromRgba(0x74B87FFF);
    case ChestFaction::Midlands:
      return Color::FromRgba(0xECCB51FF);
    case ChestFaction::Duviris:
      return Color::FromRgba(0xABCCEEFF);
    case ChestFaction::Barbarians:
      return Color::FromRgba(0x989898FF);
    case ChestFaction::Hive:
      return Color::FromRgba(0xC38D5EFF);
    case ChestFaction::IronCity:
      return Color::FromRgba(0xF58500FF);
    // White also serves the factions without a colour of their own, such as Oasis and All.
    default:
      return Color::WHITE;
  }
}

namespace CommonColorPalette {

Color ColorForCurrency(PurchaseCurrency currency) {
  if (currency == PurchaseCurrency::Gold) return GOLD;
  return currency == PurchaseCurrency::Diamonds ? DIAMONDS : Color::WHITE;
}

Color ColorForRarity(ObjectRarity rarity) {
  switch (rarity) {
    case ObjectRarity::Common:
      return RARITY_COMMON;
    case ObjectRarity::Uncommon:
      return RARITY_UNCOMMON;
    case ObjectRarity::Rare:
      return RARITY_RARE;
    case ObjectRarity::Epic:
      return RARITY_EPIC;
    case ObjectRarity::Legendary:
      return RARITY_LEGENDARY;
  }
  // There is no default case above, which lets a compiler warn when a new rarity has no colour.
  throw std::out_of_range("rarity");
}

}  // namespace CommonColorPalette
}  // namespace velmora::GameColors
