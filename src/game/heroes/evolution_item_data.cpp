/*
 * Describes a pack of hero orbs as a shop item. Name and rarity are looked up from the hero's base
 * data through `itemID`, while the price is worked out in gold first and converted only for packs
 * sold for diamonds.
 */
#include "game/heroes/evolution_item_data.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/economy/purchase_currency.h"

namespace velmora {

EvolutionItemData::EvolutionItemData() { type = PurchaseableItemTypes::EvoPack; }

EvolutionItemData::EvolutionItemData(int32_t heroBaseId, int32_t orbs, PurchaseCurrency currency, int32_t discount)
    : EvolutionItemData() {
  // Set first, because CharacterRarity and PurchaseDisplayName below both look the hero up by it.
  // It must be the id of a hero in the base data.
  itemID = heroBaseId;
  value = orbs;
  this->currency = currency;
  this->discount = discount;
  rarity = CharacterRarity();
  itemName = EvolutionItemData::PurchaseDisplayName();
}

ObjectRarity EvolutionItemData::CharacterRarity() const {
  return DataLoader::GetCharactersBaseDataByID(itemID)->charValue;
}

PurchaseableItemTypes EvolutionItemData::ItemType() const {
  // A wrong stored type is only logged; callers get EvoPack regardless.
  if (type != PurchaseableItemTypes::EvoPack) VortisanLogger::LogWarning("EvolutionItemData type is wrong");
  return PurchaseableItemTypes::EvoPack;
}

Ref<SaleData> EvolutionItemData::Sale() const {
  return currency == PurchaseCurrency::Diamonds ? ConsumableItemData::Sale() : nullptr;
}

std::string EvolutionItemData::PurchaseId() const { return PurchaseDisplayName() + "_EVO"; }

std::string EvolutionItemData::PurchaseDisplayName() const {
  return DataLoader::GetCharactersBaseDataByID(itemID)->displayName;
}

int32_t EvolutionItemData::Price() const {
  const auto fullPrice = static_cast<float>(GoldSystem::GoldPerEvoItem(*this) * value);
  // The discount is a percentage and the result rounds up: 10 orbs at 25 gold with 15 off make
  // 212.5, so 213. The cast to float matters, as 85 / 100 in integers would be 0.
  const int32_t gold = CeilToInt(static_cast<float>(100 - discount) / 100 * fullPrice);
  return currency == PurchaseCurrency::Gold ? gold : GoldSystem::GoldToDiamonds(gold);
}

void EvolutionItemData::Fields(Archive& a) {
  ConsumableItemData::Fields(a);
  // The strings are the keys of the saved data, so they must stay the same even if a member is
  // renamed.
  a("baseId", baseId);
  a("amount", amount);
  a("_currency", currency);
}

}  // namespace velmora
