/*
 * Declares the picture tables for items and currencies, and the lookups over them. SpriteForItem
 * reports through a callback because some pictures are loaded through a sprite holder, while the
 * other lookups return a sprite or a pointer at once.
 */
#pragma once

#include "game/player/economy/top_panel_currency.h"
#include "game/player/energy/energy_data.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

class IPurchaseableItem;
struct ConsumableItemData;
enum class PurchaseableItemTypes : int32_t;

// The pictures of everything that a player can own.
struct ConsumableInventorySprites {
  struct EnergySprites {
    SpriteRef energy;
    SpriteRef energyRefill;
    SpriteRef energyCollectible;

    void Bind(Binder& b);
  };

  void Bind(Binder& b);

  // The callback runs inside the call, or not at all when the item has no picture.
  void SpriteForItem(const IPurchaseableItem& item, AddressableSpriteHolder& spriteHolder,
                     const SpriteCallback& onSpriteLoaded, const std::string& spriteOwnerId) const;
  // Null for an unknown type.
  const EnergySprites* GetEnergySprites(EnergyType energyType) const;
  SpriteRef GetSpriteForCurrency(TopPanelCurrency currency) const;

  SpriteList healItems;
  SpriteList reviveItems;
  SpriteList convertDiamondsItems;
  SpriteList xpItems;
  SpriteList tileItems;
  SpriteList chestItems;
  // Ordered by item id, starting from the first instant item.
  SpriteList instantItems;
  SpriteList anvils;
  // In the order of the shop's list of diamond packs, followed by one picture for packs outside
  // it.
  SpriteList monetizationItems;
  // By the value of a collectible's record. Summon currencies use this list too, for their items,
  // their packs and their top panel bars.
  SpriteList collectibleItems;
  SpriteList heroSouls;
  SpriteList tomes;
  SpriteList pillarsCurrency;
  SpriteRef mysteryChest;
  SpriteRef mysteryAnvil;
  SpriteRef genericHeroSoul;
  SpriteRef ResetSkillsItem;
  SpriteRef ScoutingToken;
  SpriteRef calendar;
  SpriteRef campaignHeroesCounter;
  SpriteRef armyCapCounter;
  // The position is the numeric value of EnergyType, so the entries must follow the enum's order.
  std::vector<EnergySprites> energySprites;

 private:
  SpriteRef SpriteForPack(const IPurchaseableItem& item) const;
  SpriteRef SpriteForRecord(const ConsumableItemData& record, const IPurchaseableItem& item) const;
  SpriteRef SpriteForEnergy(const ConsumableItemData& record) const;
};

}  // namespace velmora
