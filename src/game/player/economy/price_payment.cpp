/*
 * Settles a price that the player accepted, and picks and assigns heroes for an empty party. Each
 * payment compares the balance with the price before anything is taken, so a result of Short
 * leaves the player's holdings as they were. Whether a covered price is then taken depends on the
 * usage, or on a flag for items.
 */
#include "game/player/economy/price_payment.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/item_consts.h"
#include "game/heroes/character.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora::PricePayment {

Outcome PayInGoldOrOrbs(Player& player, PurchaseCurrency currency, int32_t amount, int32_t heroId,
                        AlertCurrencyUsage usage, const std::string& description) {
  // Tested before the usage, so a price that is only to be approved must be covered as well.
  if (!GoldSystem::HasEnoughStandardCurrency(player, amount, currency, heroId)) return Outcome::Short;
  if (usage != AlertCurrencyUsage::Spend) return Outcome::Paid;
  if (currency == PurchaseCurrency::EvoItems) {
    player.ReduceEvoItemBalance(heroId, amount);
  } else if (currency == PurchaseCurrency::Gold) {
    player.SpendGold(amount, description);
  } else {
    VortisanLogger::LogError(Format("Tried using {0} currency - not currently supported", EnumName(currency)));
    return Outcome::Unsupported;
  }
  return Outcome::Paid;
}

Outcome PayInDiamonds(Player& player, int32_t amount, AlertCurrencyUsage usage, const std::string& description) {
  if (usage == AlertCurrencyUsage::Buy || player.Diamonds() < amount) return Outcome::Short;
  if (usage == AlertCurrencyUsage::Convert) {
    GoldSystem::ConvertDiamondsForMissingGold(player, amount, description);
  } else if (usage == AlertCurrencyUsage::Spend) {
    player.SpendDiamonds(amount, description);
  }
  return Outcome::Paid;
}

Outcome PayWithItem(Player& player, const PlayerConsumableItem& item, bool take) {
  // Holding exactly the price is enough: for a price of 3 items, 2 are Short and 3 are Paid.
  if (player.ItemAmount(item.type, item.itemID) < item.itemAmount) return Outcome::Short;
  if (take) {
    if (const auto data = GameConsts::Items::GetConsumableItemByIdAndType(item.itemID, item.type))
      player.SubtractItemFromInventory(*data, nullptr, item.itemAmount, true, false);
  }
  return Outcome::Paid;
}

// Each wider search runs only when the one before found nobody, so the groups never mix. A single
// hero in the reserves is offered alone, even when others are free.
std::vector<Ref<Character>> EmptyPartyCandidates(const Player& player) {
  std::vector<Ref<Character>> candidates;
  // Keeps the roster's order, so the cut at the end leaves the first heroes found.
  const auto pick = [&](auto keep) {
    for (const auto& hero : player.AllCharacters()) {
      if (keep(*hero)) candidates.push_back(hero);
    }
  };
  pick([](const Character& hero) { return hero.Status() == CharacterWorldStatus::Reserves; });
  if (candidates.empty()) {
    pick([&](const Character& hero) {
      return !player.IsCharacterLockedInStatus(hero, false) &&
             (hero.Status() != CharacterWorldStatus::Resting || hero.IsFullyHealed());
    });
  }
  if (candidates.empty()) pick([&](const Character& hero) { return !player.IsCharacterLockedInStatus(hero); });
  // The test matters because resizing a shorter list would fill it up with empty references.
  if (candidates.size() > 5) candidates.resize(5);
  return candidates;
}

// Adds the heroes one by one in the order given; an empty list changes nothing.
void AssignToParty(Player& player, const std::vector<Ref<Character>>& candidates) {
  // Into the party itself, where the player wanted them.
  for (const auto& hero : candidates) player.AddCharacterToPlayer(hero, -1, true, false);
}

}  // namespace velmora::PricePayment
